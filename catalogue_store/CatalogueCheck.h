#pragma once
// The check of an opened catalogue before the app trusts it: SQLite's quick integrity check, and the
// tables and columns the screens read. A garbage, truncated or empty file fails here, once, with a
// reason, instead of leaving every list empty.

#include "catalogue/DataBaseCommandExecutor.h"

namespace catalogue {

class CatalogueCheck {
public:
    CatalogueCheck() = delete;

    // Opens the executor's database and checks it; throws engine::IOError naming the file and what is
    // wrong with it (blocking: run it on a worker).
    static void OpenChecked(DataBaseCommandExecutor& executor);
    static void Check(DataBaseCommandExecutor& executor);
};

}  // namespace catalogue
