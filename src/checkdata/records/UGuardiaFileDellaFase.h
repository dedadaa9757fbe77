#pragma once
// A check that runs while its phase's records are written back (the next
// batch checked beside the writes of the last) must not look at the file
// its phase writes: what it found there would depend on the timing. While a
// guard lives on a thread, that thread's every access to the guarded file
// (its stream, its companion, its slot table) throws ELetturaFileDellaFase,
// which stops the run: a phase that reads its own file is never overlapped.
#include <string>

#include "platform/vantor/Errori.h"

namespace checkdata {

class TFileRisultati;

class ELetturaFileDellaFase : public vantor::EMovra {
public:
    explicit ELetturaFileDellaFase(const std::string& messaggio) : vantor::EMovra(messaggio) {}
};

class TGuardiaFileDellaFase {
public:
    // nullptr guards nothing (and lifts an outer guard while it lives).
    explicit TGuardiaFileDellaFase(const TFileRisultati* f);
    ~TGuardiaFileDellaFase();
    TGuardiaFileDellaFase(const TGuardiaFileDellaFase&) = delete;
    TGuardiaFileDellaFase& operator=(const TGuardiaFileDellaFase&) = delete;

private:
    const TFileRisultati* prima_;
};

// Throws when the calling thread holds a guard on `f`; `suffisso` names it.
void ControllaGuardiaFileDellaFase(const TFileRisultati* f, const std::string& suffisso);

} // namespace checkdata
