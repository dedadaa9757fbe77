#pragma once
// Errors of the whole program. Engine code throws these (or classes derived
// from them) with the Italian message that the user will read; windows catch
// them at the end of the current operation and show the message.
#include <stdexcept>
#include <string>

namespace vantor {

// Base of every error the program raises on purpose.
class EMovra : public std::runtime_error {
public:
    explicit EMovra(const std::string& messaggio) : std::runtime_error(messaggio) {}
    std::string Messaggio() const { return what(); }
};

// An index outside the bounds of an array or record: the operation stops.
class ERangeError : public EMovra {
public:
    explicit ERangeError(const std::string& dettaglio = {});
};

// An integer operation whose result does not fit its width.
class EIntOverflow : public EMovra {
public:
    explicit EIntOverflow(const std::string& dettaglio = {});
};

// A file that is short, damaged or of a format this version does not know.
class EFileDanneggiato : public EMovra {
public:
    explicit EFileDanneggiato(const std::string& messaggio) : EMovra(messaggio) {}
};

// A file written by a newer version of the program.
class EVersioneFile : public EFileDanneggiato {
public:
    explicit EVersioneFile(const std::string& messaggio) : EFileDanneggiato(messaggio) {}
};

// Reading or writing a file failed at the operating-system level.
class EErroreIO : public EMovra {
public:
    explicit EErroreIO(const std::string& messaggio) : EMovra(messaggio) {}
};

// A state the code does not foresee ("Situazione non prevista").
class ESituazioneNonPrevista : public EMovra {
public:
    explicit ESituazioneNonPrevista(const std::string& dettaglio = {});
};

// A real operation outside its domain (arcsine beyond +-1, square root of a
// negative number): raised rather than letting a NaN reach a result.
class EInvalidOp : public EMovra {
public:
    explicit EInvalidOp(const std::string& dettaglio = {});
};

// The user interrupted a long run.
class EInterrotto : public EMovra {
public:
    EInterrotto() : EMovra("Operazione interrotta dall'utente") {}
};

} // namespace vantor
