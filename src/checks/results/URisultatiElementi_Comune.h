#pragma once
// What the row builders of every family share: reading one record of a file
// of fixed-size records with the Italian messages of a missing, damaged or
// older file, the working base name switched for the time of a read, and a
// group's outcome taken from its rows.
#include <array>
#include <cstdint>
#include <cstddef>
#include <filesystem>
#include <initializer_list>
#include <string>
#include <vector>

#include "checkdata/records/USolaiVerifiche.h"
#include "checkdata/records/UTimbroVerifiche.h"
#include "platform/vantor/Strutture.h"

namespace nubrel {
class TInputMovra;
}
namespace checkdata {
struct TCedimentoSL;
struct TCedimentoSLD;
}

namespace checks {

// The family's records checked as every reader of check records checks them
// (checkdata::ControllaFamigliaRecord): records of another model or
// calculation, or not whole, raise the family's Italian message.
void ControllaFamigliaRisultati(const std::filesystem::path& base, checkdata::TFamigliaRecord f,
                                const nubrel::TInputMovra* modello);

struct TRisultatiElemento;

// The check files are read from `base` while this lives; the project's own
// base name comes back after.
class TBaseRisultatiElem {
public:
    explicit TBaseRisultatiElem(const std::filesystem::path& base);
    ~TBaseRisultatiElem();
    TBaseRisultatiElem(const TBaseRisultatiElem&) = delete;
    TBaseRisultatiElem& operator=(const TBaseRisultatiElem&) = delete;

private:
    std::filesystem::path vecchia_;
    bool altra_;
};

// Record `indice` (from 0) of `nome`, a file of `dim`-byte records of the
// family `famiglia` ("dei plinti", ...). A missing file, a size that is not
// a multiple of `dim` or an index beyond the end raise an Italian error.
std::vector<uint8_t> RecordFissoRisultati(const std::filesystem::path& nome, std::size_t dim, int64_t indice,
                                          const std::string& famiglia);

// "Risultato dell'elemento n <famiglia> danneggiato ..." with `dettaglio` in
// brackets (none when empty).
std::string MessaggioRisultatoDanneggiato(int64_t indice, const std::string& famiglia,
                                          const std::string& dettaglio = {});

// A group fails when one of its rows (at any depth) fails, and passes when
// any of them carries an outcome and none fails; the rows' groups first.
void EsitoGruppoDaiFigli(TRisultatiElemento& r, int gruppo);

// The text of a check code (none for 0 or below; "Codice di verifica n"
// for a code without one).
std::string MessaggioCodiceRisultati(int codice);

// A foundation soil's bearing capacity, the group "Portanza fondazione"
// under `padre` with the cases that ran, by design approach (A1, A2): the
// long- and short-term entries of approach a are `voci[a]` of the block at
// `blocco`, `dimEntry` bytes each (the run flag first; the factor, the code
// and the warning at the end). A case's row carries the geotechnical code's
// message (the warning's when there is one; naming the approach under the
// Eurocodes, `eurocodice`), its values `righe` (caption and offset of each
// float, in daN and cm) and the factor S. Nothing when no case ran.
struct TValorePortanzaRisultati {
    const char* Nome;
    std::size_t Off;
};
void RighePortanzaRisultati(TRisultatiElemento& r, int padre, const uint8_t* blocco, std::size_t dimEntry,
                            const int (&voci)[2][2], bool eurocodice,
                            std::initializer_list<TValorePortanzaRisultati> righe,
                            std::size_t offDettaglio = 0);

// The settlement of a foundation under one service combination, as the
// run kept it (`TCedimentoSL`): a row `combinazione` under `padre` with the
// most and least settled points, their difference against the limit and
// the factor; nothing when that combination was not checked.
void RigheCedimentoServizio(TRisultatiElemento& r, int padre, const checkdata::TCedimentoSL& ced,
                            const char* combinazione);
// The damage-limitation settlement of a foundation (`TCedimentoSLD`):
// group "Cedimenti SLD fondazione" under `padre`, nothing when not checked.
void RigheCedimentoSld(TRisultatiElemento& r, int padre, const checkdata::TCedimentoSLD& b);

// The service stresses and crack widths of a floor's check entry (a strip
// member's or a balcony's), group "Sle tensioni e fessure" under `padre`:
// per combination that holds values, each section with its service actions,
// stresses against the limits the check recorded (`tensLimCls`,
// `tensLimTon`, daN/cm², rare, frequent, quasi-permanent), crack width
// against the preferences' limit, its factors and its pass mark; a failed
// combination carries the check's reason. -1 when the entry holds none
// (an entry of an older run).
int RigheEsercizioSolaio(TRisultatiElemento& r, int padre, const checkdata::TDatiVerSolaio& voce,
                         const std::array<float, 3>& tensLimCls, const std::array<float, 3>& tensLimTon,
                         vantor::TNormativa norma);
// The deflection ratio limit of combination 0-2 the floor check takes:
// the preference, or 1/250 when it is 0.
float FrecciaLimiteSolaio(int combinazione);
// Under the allowable-stress method a floor's shear entry keeps the
// acting stress τ (daN/cm²) and the ratio τc0 / τ, at most 100: the
// allowable τc0 the check compared with, "%7.2f", or "-" where the ratio
// was cut at 100 (the figure is then not kept).
std::string TauC0VoceSolaio(float rapporto, float tau);
// Why a floor entry's allowable-stress row reads "-": an entry of an older
// run keeps no limits; `elemento` names what to check again ("del balcone").
std::string NotaTensioneAmmissibileNonConservata(const std::string& elemento);
// An allowable stress a floor section's stress was checked against, row
// `didascalia` beside it ("%7.2f"): failed where `tensione` (named `nome`)
// exceeds it, as the check compared them; "-" with the note above where
// the entry keeps no limit (`limite` 0).
void RigaTensioneAmmissibileSolaio(TRisultatiElemento& r, int padre, const char* didascalia, const char* nome,
                                   float limite, float tensione, const std::string& elemento);

} // namespace checks
