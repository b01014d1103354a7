#pragma once
// The rowid of the last insert on the connection; joined after an insert in one SeveralCommand it gives
// the new row's Id, since both run under one hold of the executor's lock.

#include <string>

#include "catalogue/ICommand.h"

namespace catalogue {

class LastInsertRowIdCommand : public ICommand {
public:
    std::string Command() const override;
};

}  // namespace catalogue
