/*
 * Holds the fixed names under which fill content is looked up and stored: Cyrillic ones for the
 * authored source, Latin ones for the result, the cache and the databases.
 */
#pragma once
// File and folder names of an authored fill and of the converted content.

namespace catalogue {

class FillFileNames {
public:
    // These names have to match the authored folders exactly, including case and the space in the
    // parent category's file name.
    static constexpr const char* SourceDescriptionFileName = "ОПИСАНИЕ.txt";
    static constexpr const char* SourceVersionsFileName = "ВЕРСИИ.txt";
    static constexpr const char* SourceCategoriesFileName = "КАТЕГОРИИ.txt";
    static constexpr const char* SourceScreenDirectoryName = "СКР";
    static constexpr const char* SourceAddonsDirectoryName = "АДДОНЫ";
    // The same word as the categories file above, told apart only by the missing extension.
    static constexpr const char* SourceCategoriesDirectoryName = "КАТЕГОРИИ";
    static constexpr const char* SourceCategoryNameFileName = "ЛОКАЛИЗАЦИЯ.txt";
    static constexpr const char* SourceParentCategoryFileName = "РОДИТЕЛЬСКАЯ КАТЕГОРИЯ.txt";
    // A bare name without an extension, unlike the text and database files here.
    static constexpr const char* PreviewAddonImageName = "icon";
    static constexpr const char* PreviewCategoryImageName = "icon";
    static constexpr const char* ResultScreenDirectoryName = "scr";
    static constexpr const char* ResultAddonsDirectoryName = "addons";
    static constexpr const char* ResultCategoriesDirectoryName = "categories";
    static constexpr const char* CacheFolderName = "cache";
    static constexpr const char* ObjectsListDataBaseFileName = "objectsList.db";
    static constexpr const char* SavedDataDataBaseFileName = "savedData.db";
    static constexpr const char* AvailableLocalesFileName = "AvailableLocales.txt";
};

}  // namespace catalogue
