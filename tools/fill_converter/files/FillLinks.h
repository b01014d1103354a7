#pragma once
// Symbolic links in a fill. The conversion follows links (authors link a shared screenshot, say), so a
// link whose target lies outside the fill would ship a file of the author's machine into the catalogue
// (an icon linked to a system file, a linked screenshots folder, a linked package folder). Such links
// end the run before anything is written.

#include <filesystem>

namespace fill_converter {

class FillLinks {
public:
    // Walks the whole fill without following links and throws engine::UnauthorizedAccess naming the
    // first link (in path order) whose target, fully resolved, is outside the fill. Links that cannot be
    // resolved (a missing target inside the fill, a loop) are left to the steps that read them.
    static void RefuseLinksOutOf(const std::filesystem::path& fill);
};

}  // namespace fill_converter
