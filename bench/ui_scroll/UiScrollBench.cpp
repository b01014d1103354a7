// Scroll benchmark: a vertical list of 1,000 cards (image, two texts, a toggle each), 540 × 960 unless
// told, scrolled by scripted flings as the automation driver does. Prints the median and
// 99th-percentile frame times, the resident memory with and without the cards, the allocations made in
// steady frames, and the layout rebuild time after one card is added. With the accelerated renderer
// (a display is needed; under Xvfb Mesa draws) the frame time is the main thread's: up to the present
// call, without the wait in it.
//
// Usage: build/bin/bench_ui_scroll [--cards N] [--frames N] [--size WxH] [--renderer software|accelerated]

#include <unistd.h>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>
#include <tuple>
#include <vector>

#include "bench/support/FrameTarget.h"
#include "bench/support/Percentile.h"
#include "engine/assets/AssetCatalogue.h"
#include "engine/core/Log.h"
#include "engine/core/MainLoop.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/StyleSheet.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UiSystem.h"
#include "engine/ui/VerticalLayoutGroup.h"

#include "AllocationCounter.h"

namespace {

using bench_support::Percentile;

using namespace engine;
using WallClock = std::chrono::steady_clock;

// The first two fields of statm are the total and the resident size in pages: 25,600 resident
// pages of 4,096 bytes give 100 MiB. If the file cannot be read, the result is 0.
double ResidentMiB() {
    std::ifstream statm("/proc/self/statm");
    long pages = 0, resident = 0;
    statm >> pages >> resident;
    return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}


// Builds one card under parent: a row of preview, text column and favourite toggle. The index sets
// the object's name, the number shown, the description and the toggle's state. Nothing is laid out
// here; that happens at the next loop step or UpdateLayout.
GameObject& MakeCard(Scene& scene, GameObject& parent, const StyleSheet& style, int index) {
    GameObject& card = *scene.CreateGameObject("Card" + std::to_string(index), &parent);
    auto panel = card.AddComponent<Image>();
    panel->SetSprite(style.roundedPanel(style.radius("card")));
    panel->SetType(Image::Type::Sliced);
    panel->SetColor(style.color("surface"));
    auto row = card.AddComponent<HorizontalLayoutGroup>();
    row->SetPadding({24, 40, 24, 24});
    row->SetSpacing(24);
    row->SetChildAlignment(TextAnchor::MiddleLeft);
    // With forced expansion off the preview and the star keep their preferred sizes, and the text
    // column, the one child given a flexible width, takes what is left.
    row->SetChildForceExpandWidth(false);
    row->SetChildForceExpandHeight(false);
    // The 128 of the preview plus 24 of padding above and below make 176, so changing one of them
    // means changing the others.
    card.AddComponent<LayoutElement>()->SetPreferredHeight(176);

    GameObject& preview = *scene.CreateGameObject("Preview", &card);
    auto pe = preview.AddComponent<LayoutElement>();
    pe->SetPreferredWidth(128);
    pe->SetPreferredHeight(128);
    auto image = preview.AddComponent<Image>();
    image->SetSprite(style.icon("addon"));
    // The preview, both texts and the filled star take no pointer hits, so a press on them reaches
    // the card's panel or the star outline behind them.
    image->SetRaycastTarget(false);

    GameObject& texts = *scene.CreateGameObject("Texts", &card);
    auto column = texts.AddComponent<VerticalLayoutGroup>();
    column->SetSpacing(8);
    column->SetChildForceExpandHeight(false);
    texts.AddComponent<LayoutElement>()->SetFlexibleWidth(1);
    auto name = scene.CreateGameObject("Name", &texts)->AddComponent<Text>();
    name->SetFont(style.font());
    name->SetFontSize(40);
    name->SetFontStyle(Text::FontStyleKind::Bold);
    name->SetColor(style.color("text"));
    name->SetRaycastTarget(false);
    name->SetText("Add-on №" + std::to_string(index + 1));
    auto description = scene.CreateGameObject("Description", &texts)->AddComponent<Text>();
    description->SetFont(style.font());
    description->SetFontSize(28);
    description->SetColor(style.color("textSecondary"));
    description->SetRaycastTarget(false);
    // Alternates Cyrillic and Latin text, so that both scripts are laid out and drawn while
    // scrolling.
    description->SetText(index % 2 ? "Карты и миры · 4.7 ★" : "Mods and textures · 4.9 ★");

    GameObject& favorite = *scene.CreateGameObject("Favorite", &card);
    auto fe = favorite.AddComponent<LayoutElement>();
    fe->SetPreferredWidth(64);
    fe->SetPreferredHeight(64);
    favorite.AddComponent<Image>()->SetSprite(style.icon("starOutline"));
    GameObject& on = *scene.CreateGameObject("On", &favorite);
    // Covers the outline exactly, so the filled star lies over it when the toggle is on.
    on.rectTransform().StretchToParent();
    auto onImage = on.AddComponent<Image>();
    onImage->SetSprite(style.icon("star"));
    onImage->SetRaycastTarget(false);
    auto toggle = favorite.AddComponent<Toggle>();
    toggle->SetGraphic(Handle<Graphic>(onImage.Get()));
    // Sets the state without raising the change event. Cards 0, 3, 6 and so on start switched on.
    toggle->SetIsOnWithoutNotify(index % 3 == 0);
    return card;
}

// Only queues the event; the next loop step acts on it, so callers queue first and step after. The
// constant pointer id ties press, moves and release into one gesture.
void Pointer(UiSystem& ui, PlatformEventType type, Vec2 at) {
    PlatformEvent e;
    e.type = type;
    e.position = at;
    e.pointerId = 0;
    ui.eventSystem().Enqueue(e);
}

}  // namespace

// Measures in a fixed order: memory without cards, building them, flings, steady and idle frames,
// then one added card. Later parts rely on the state earlier ones leave, such as cards already
// drawn. Status 1 means missed targets, and 2 that the benchmark could not run as asked.
int main(int argc, char** argv) {
    int cards = 1000;
    int frames = 1800;
    int width = 540, height = 960;
    bool accelerated = false;
    // Moves on by one argument, so a value is also compared with the option names; a number or a
    // size matches none of them. The bound guarantees that argv[i + 1] is a value.
    for (int i = 1; i + 1 < argc; ++i) {
        if (!std::strcmp(argv[i], "--cards")) cards = std::atoi(argv[i + 1]);
        if (!std::strcmp(argv[i], "--frames")) frames = std::atoi(argv[i + 1]);
        if (!std::strcmp(argv[i], "--renderer")) accelerated = !std::strcmp(argv[i + 1], "accelerated");
        if (!std::strcmp(argv[i], "--size")) {
            const auto size = bench_support::ParseSize(argv[i + 1]);
            if (!size) {
                std::fprintf(stderr, "--size takes WxH, as 1080x2400\n");
                return 2;
            }
            std::tie(width, height) = *size;
        }
    }
    Log::SetConsoleEnabled(false);
    std::unique_ptr<bench_support::FrameTarget> target;
    try {
        // The constructor throws when there is no display or no accelerated renderer. Catching it
        // here ends with a message and no measurements, instead of figures from the wrong
        // renderer.
        target = std::make_unique<bench_support::FrameTarget>(width, height, accelerated);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "ui_scroll: %s\n", e.what());
        return 2;
    }
    // Declared after the target, so the scene and the UI system are gone before the renderer they
    // refer to.
    MainLoop loop;
    const float w = static_cast<float>(width), h = static_cast<float>(height);
    Scene scene(&loop, {w, h});
    Renderer& renderer = target->renderer();
    UiSystem ui(scene, renderer);
    ui.Attach(loop);
    // The present runs as part of loop.Step, so the time measured around a step contains it, and
    // MainThreadMs has to take it out again.
    const Connection presenting =
        loop.AddPhaseHandler(FramePhase::Render, [&] { target->window().Present(renderer); });
    auto catalogue = std::make_shared<AssetCatalogue>(
        std::vector<std::filesystem::path>{std::filesystem::path(APP_BINARY_DIR) / "package",
                                           std::filesystem::path(APP_SOURCE_DIR) / "content"});
    auto style = StyleSheet::Load(catalogue, "style/style.json", 0.5f);
    Text::SetDefaultFont(style->font());
    ui.SetBackground(style->color("background"));

    auto root = scene.CreateGameObject("Canvas");
    root->AddComponent<Canvas>();
    root->AddComponent<CanvasScaler>();
    GameObject& view = *scene.CreateGameObject("AddonsScrollRect", root.Get());
    view.rectTransform().StretchToParent();
    // An invisible graphic over the whole view gives a press in the gaps between cards something
    // to land on.
    view.AddComponent<Image>()->SetColor(Color::Clear());
    auto scroll = view.AddComponent<ScrollRect>();
    scroll->SetHorizontal(false);
    GameObject& viewport = *scene.CreateGameObject("Viewport", &view);
    viewport.rectTransform().StretchToParent();
    viewport.AddComponent<RectMask2D>();
    GameObject& content = *scene.CreateGameObject("Content", &viewport);
    // Fastened to the top edge with the pivot at the top, so the content's y is about 0 at the
    // start of the list and grows as the list moves up. The turning points of the flings below
    // depend on this.
    content.rectTransform().SetAnchors({0, 1}, {1, 1});
    content.rectTransform().SetPivot({0.5f, 1});
    content.rectTransform().SetSizeDelta({0, 0});
    auto list = content.AddComponent<VerticalLayoutGroup>();
    list->SetPadding({40, 40, 40, 40});
    list->SetSpacing(24);
    list->SetChildForceExpandHeight(false);
    // The content grows with its cards: 1,000 of them make 1,000 x 176 + 999 x 24 + 80 = 200,056
    // units.
    content.AddComponent<ContentSizeFitter>()->SetVerticalFit(ContentSizeFitter::FitMode::PreferredSize);
    scroll->SetViewport(Handle<RectTransform>(&viewport.rectTransform()));
    scroll->SetContent(Handle<RectTransform>(&content.rectTransform()));
    // One frame with the empty list first, so that the memory figure without cards already holds
    // what the first layout and drawing need.
    loop.Step(1.0 / 60.0);
    const double rssWithout = ResidentMiB();

    // The build time covers making the cards and the first whole frame with them, drawing
    // included.
    const auto buildStart = WallClock::now();
    for (int i = 0; i < cards; ++i) MakeCard(scene, content, *style, i);
    loop.Step(1.0 / 60.0);
    const double buildMs = std::chrono::duration<double, std::milli>(WallClock::now() - buildStart).count();
    const double rssCards = ResidentMiB();

    // Flings: press, move up 600 px over 12 frames, release, let it glide; over and over.
    std::vector<double> times;
    // Reserved up front, because the push_back calls in the loop lie between two readings of the
    // allocation counter, and a growing vector would be counted as the UI's allocation.
    times.reserve(static_cast<std::size_t>(frames));
    std::vector<double> flushes, presents;
    flushes.reserve(static_cast<std::size_t>(frames));
    presents.reserve(static_cast<std::size_t>(frames));
    long scrollAllocations = 0;
    int frame = 0;
    bool down = true;  // fling towards the end, then back
    // Turns back before the end of the list, at its height less two screens: 200,056 - 2 x 960 =
    // 198,136. The flings then do not spend frames pushing against the last card.
    const float endY = content.rectTransform().rect().height - 2.f * h;
    while (frame < frames) {
        // A fling lasts 60 frames: press at 0, moves at 1 to 12, release at 13, gliding from 14 to
        // 59. The default 1,800 frames hold 30 of them.
        const int phase = frame % 60;
        const float dir = down ? 1.f : -1.f;
        // The same gesture on any screen: from a fifth of the height, over five eighths of it.
        const Vec2 start{w / 2.f, down ? h * 0.21f : h * 0.79f};
        // On a height of 960 the stroke is 600, from 201.6 to 801.6 or from 758.4 back to 158.4,
        // so both directions stay on the screen.
        const float stroke = h * 0.625f;
        if (phase == 0) Pointer(ui, PlatformEventType::PointerDown, start);
        // Each move is computed from the start point and not from the last one: 50 px per frame at
        // 960, 300 px at phase 6. The release comes at the point of the last move.
        if (phase >= 1 && phase <= 12)
            Pointer(ui, PlatformEventType::PointerMove, start + Vec2{0, dir * stroke / 12.f * phase});
        if (phase == 13) Pointer(ui, PlatformEventType::PointerUp, start + Vec2{0, dir * stroke});
        // Read after the events are queued, so the cost of queueing them stays out of the count.
        const long allocBefore = AllocationCount();
        const auto t0 = WallClock::now();
        loop.Step(1.0 / 60.0);
        const double total = std::chrono::duration<double, std::milli>(WallClock::now() - t0).count();
        // Must follow its own step, because the flush and present times are those of the latest
        // frame. A step of 10 ms with 2 ms of flush and 5 ms of present counts as 3 ms.
        times.push_back(target->MainThreadMs(total));
        flushes.push_back(target->FlushMs());
        presents.push_back(target->PresentMs());
        scrollAllocations += AllocationCount() - allocBefore;
        const float y = content.rectTransform().anchoredPosition().y;
        // The tolerance of one unit lets the direction turn even when the glide stops a fraction
        // short.
        if (down && y >= endY - 1.f) down = false;
        if (!down && y <= 1.f) down = true;
        ++frame;
    }
    const double rssAfter = ResidentMiB();

    // Steady frames: a second pass over cards already drawn, and frames at rest.
    long steadyAllocations = 0;
    scroll->SetVerticalNormalizedPosition(1.f);
    // These 30 frames are not counted; they take in the jump made by setting the position.
    for (int i = 0; i < 30; ++i) loop.Step(1.0 / 60.0);
    for (int i = 0; i < 120; ++i) {
        // Three shorter gestures of 40 frames: press, ten moves of h / 48, release, then gliding.
        // At 960 that is 20 px a frame, from 300 to 500.
        const float x = w / 2.f, y0 = h * 0.3125f, dy = h / 48.f;
        if (i % 40 == 0) Pointer(ui, PlatformEventType::PointerDown, {x, y0});
        if (i % 40 >= 1 && i % 40 <= 10) Pointer(ui, PlatformEventType::PointerMove, {x, y0 + dy * (i % 40)});
        if (i % 40 == 11) Pointer(ui, PlatformEventType::PointerUp, {x, y0 + dy * 10.f});
        const long before = AllocationCount();
        loop.Step(1.0 / 60.0);
        steadyAllocations += AllocationCount() - before;
    }
    long idleAllocations = 0;
    // No pointer events are queued here, so these allocations are what a frame costs when nothing
    // is asked of it.
    for (int i = 0; i < 60; ++i) {
        const long before = AllocationCount();
        loop.Step(1.0 / 60.0);
        idleAllocations += AllocationCount() - before;
    }

    // One more card: the layout rebuild it causes.
    MakeCard(scene, content, *style, cards);
    // Started after the card is made, and UpdateLayout is called directly, so the figure holds
    // neither the creation of the card nor any drawing.
    const auto l0 = WallClock::now();
    ui.UpdateLayout();
    const double rebuildMs = std::chrono::duration<double, std::milli>(WallClock::now() - l0).count();
    // Read before another step can replace the figures of the last frame.
    const int rebuilt = ui.lastFrame().layoutRebuilds;

    const double median = Percentile(times, 0.5);
    const double p99 = Percentile(times, 0.99);
    // The software renderer is held to its targets at the reference size; the accelerated one to the
    // main thread's budget at any size. The software renderer at other sizes is the baseline beside it.
    const bool software = !renderer.accelerated();
    const bool reference = width == 540 && height == 960;
    std::printf("ui_scroll: %d cards, %d frames at %dx%d (renderer: %s)\n", cards, frames, width, height,
                renderer.name().c_str());
    if (software)
        std::printf("  frame time     median %.3f ms, p99 %.3f ms, max %.3f ms%s\n", median, p99,
                    Percentile(times, 1.0), reference ? "  (targets: median < 4, p99 < 12)" : "");
    else
        std::printf(
            "  main thread    median %.3f ms, p99 %.3f ms, max %.3f ms per frame up to the present call "
            "(target: median < 2)\n"
            "  beside it      %.3f ms handing the queue to the GL driver, %.3f ms in the present (medians)\n",
            median, p99, Percentile(times, 1.0), Percentile(flushes, 0.5), Percentile(presents, 0.5));
    std::printf("  resident set   %.1f MiB without cards, %.1f MiB with cards, %.1f MiB after scrolling\n",
                rssWithout, rssCards, rssAfter);
    std::printf("  build          %.1f ms to make the cards and lay them out\n", buildMs);
    // Only the scrolling figure is an average per frame; the other two are totals over their 120
    // and 60 frames.
    std::printf(
        "  allocations    %.1f per frame while scrolling new cards in, %ld in 120 frames over seen cards, "
        "%ld in 60 idle frames\n",
        static_cast<double>(scrollAllocations) / frames, steadyAllocations, idleAllocations);
    std::printf("  layout rebuild %.3f ms after adding one card (%d layout roots)\n", rebuildMs, rebuilt);
    // The software renderer at any size but 540 x 960 has no target and passes. At that size both
    // limits must hold, while the accelerated one is judged by its median alone. Memory,
    // allocations and layout time are only printed.
    const bool ok = software ? !reference || (median < 4.0 && p99 < 12.0) : median < 2.0;
    std::printf("  %s\n", ok ? "targets met" : "TARGETS MISSED");
    return ok ? 0 : 1;
}
