#pragma once
// The error kinds that the system raises and classifies. Each carries its message text.

#include <stdexcept>
#include <string>

namespace engine {

// Base of every error kind of the platform layer and the app.
class Error : public std::runtime_error {
public:
    explicit Error(const std::string& message) : std::runtime_error(message) {}
};

// A caller passed a value the operation cannot take.
class ArgumentError : public Error {
public:
    using Error::Error;
};

// A looked-up key or row does not exist.
class KeyNotFound : public Error {
public:
    using Error::Error;
};

// A value is not of the type the caller asked for.
class InvalidCast : public Error {
public:
    using Error::Error;
};

// The operation is not supported here.
class NotSupported : public Error {
public:
    using Error::Error;
};

// The operation is declared but not written (template members that real screens replace).
class NotImplemented : public Error {
public:
    explicit NotImplemented(const std::string& message = "The method or operation is not implemented.")
        : Error(message) {}
};

// The object is not in a state in which the operation may run.
class InvalidOperation : public Error {
public:
    using Error::Error;
};

// A file or folder was not found.
class FileNotFound : public Error {
public:
    using Error::Error;
};

// The file system refused access.
class UnauthorizedAccess : public Error {
public:
    using Error::Error;
};

// Any other input/output failure.
class IOError : public Error {
public:
    using Error::Error;
};

// The storage is full; the message always contains "Disk full.".
class DiskFull : public IOError {
public:
    explicit DiskFull(const std::string& detail = {})
        : IOError(detail.empty() ? "Disk full." : "Disk full. " + detail) {}
};

// A scene object was used after it was destroyed.
class MissingReference : public Error {
public:
    using Error::Error;
};

// An awaited operation was cancelled through its token.
class OperationCanceled : public Error {
public:
    explicit OperationCanceled(const std::string& message = "The operation was canceled.") : Error(message) {}
};

}  // namespace engine
