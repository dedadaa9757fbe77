#pragma once
// The section results of the concrete checks condensed into the span and
// column records: three representative sections (by zones, or the two ends
// and the worst), their bending, stress and cracking results in the record's
// sign convention.
#include <array>
#include <optional>
#include <vector>

#include "checkdata/records/UStruttureDatiVerifiche.h"
#include "platform/corlin/Sef_variabili.h"

namespace nubrel {
class TInputMovra;
}

namespace checkdata {

using TMomResELEMENTO = vantor::TImmagineByte<140>;
using TTensioniSezione = vantor::TImmagineByte<40>;
using TFessurazioneSezione = vantor::TImmagineByte<28>;
using TDatiSezioneEx = vantor::TImmagineByte<96>;

// Sign conventions of the records: the first three singles (and the next
// three unless the base-envelope switch is set) of a bending record; the
// first three of a stress record; the second and third of a cracking record.
void CopiaRisultatoSezione(const TMomResELEMENTO& da, bool inviluppoBase, uint8_t* a140);
void CopiaTensioniSezione(const TTensioniSezione& da, uint8_t* a40);
void CopiaFessurazioneSezione(const TFessurazioneSezione& da, uint8_t* a28);

// The envelope kind the checks start from: 5 when the base-envelope switch of
// the model's general data is set, else 0.
corlin::TTipoVerifica SceltaInviluppoBase(const nubrel::TInputMovra& modello);
// A bending record in the sign convention of the model's checks.
void CopiaRisultatoSezione(const TMomResELEMENTO& da, const nubrel::TInputMovra& modello, uint8_t* a140);

// Serviceability results of one check section as the section-check package
// gives them: stresses (daN/cm2) and crack widths, each with the ratio that
// ranks the sections and the combination that governs.
#pragma pack(push, 1)
struct TTensioniSezione_SLE_Elemento {
    float N = 0, Mx = 0, My = 0;
    float LimiteAcciaio = 0, LimiteCalcestruzzo = 0;
    float TensioneAcciaio = 0, TensioneCalcestruzzo = 0;
    float Rapporto = 0;         // byte 28
    int32_t Combinazione = 0;
    int32_t Riservato = 0;
};
struct TFessurazione_SLE_Elemento {
    float N = 0, Mx = 0, My = 0;
    float LimiteApertura = 0, Apertura = 0;
    float Rapporto = 0;         // byte 20
    int32_t Combinazione = 0;
};
#pragma pack(pop)
static_assert(sizeof(TTensioniSezione_SLE_Elemento) == 40 && sizeof(TFessurazione_SLE_Elemento) == 28);
TTensioniSezione ImmagineTensioni(const TTensioniSezione_SLE_Elemento& t);
TFessurazioneSezione ImmagineFessurazione(const TFessurazione_SLE_Elemento& f);
// Per verified section, the package's entries (element 0 is stored).
using TVetTensioniSezione_SLE = std::vector<std::vector<TTensioniSezione_SLE_Elemento>>;
using TVetFessurazione_SLE = std::vector<std::vector<TFessurazione_SLE_Elemento>>;

// Results of one check section (first record of each list, if any).
struct TRisultatiSezione {
    std::optional<TMomResELEMENTO> Slu, Sld;
    std::array<std::optional<TTensioniSezione>, 3> Tens; // rare, frequent, quasi-permanent
    std::array<std::optional<TFessurazioneSezione>, 3> Fess;
    uint8_t IdInput = 0;
    std::optional<TDatiSezioneEx> Dati;
};
using TRisultatiCampata = std::vector<std::vector<TRisultatiSezione>>; // per member, per section

struct TOpzioniSalvaCampata {
    bool DaSezioniInput = false;
    // Per combination (rare, frequent, quasi-permanent): stresses, cracking.
    std::array<std::array<bool, 2>, 3> Sle{};
    bool CampataVerificata = true; // the span's outcome without shear
    bool Valutazione = false;      // seismic assessment
    bool InviluppoBase = false;
    float Luce = 0;
};
void SalvaRisultatiVerificheCampata(const std::vector<float>& luci, const TRisultatiCampata& r,
                                    const TOpzioniSalvaCampata& o, TCampataPreFleSLU pre, TCampataSLE sle);

// Column: the first, middle and last of the verified sections.
struct TOpzioniSalvaColonna {
    int VerifSoloTestaPiede = 0;
    bool FlessCompRetta = false;
    bool InviluppoBase = false;
    float Luce = 0;
};
// Entries: per verified section, element 0 (and 1 for the second axis).
void SalvaValResSezColonna(const std::vector<int>& nSez, const std::vector<float>& luci,
                           const std::vector<std::vector<TMomResELEMENTO>>& slu,
                           const std::vector<std::vector<TMomResELEMENTO>>* sld, const TOpzioniSalvaColonna& o,
                           TColonnaPreFleSLU blocco);

// Where the middle entries of a column come from when every station is
// verified: the source index and abscissa of the last station met while the
// stations come no farther from mid-height (`luce` / 2); `nSorgenti` bounds
// the source index. None when no station qualifies.
struct TSezioneMediaColonna {
    std::size_t Indice = 0;
    double X = 0;
};
std::optional<TSezioneMediaColonna> SezioneMediaColonna(const std::vector<int>& nSez, const std::vector<float>& luci,
                                                        double luce, std::size_t nSorgenti);

// Serviceability results of a column: per verified section the package's
// entries (element 0 used), for the characteristic, frequent and
// quasi-permanent combinations. A combination not checked (its switch off or
// no entries) is stored as zeros with its flag off.
struct TOpzioniSleColonna {
    int VerifSoloTestaPiede = 0;
    float Luce = 0;
    std::array<bool, 3> Esegui{}; // Rt, Ft, Qt for stresses; Rf, Ff, Qf for cracking
};
void SalvaTensioniSleColonna(const std::vector<int>& nSez, const std::vector<float>& luci,
                             const std::array<std::vector<std::vector<TTensioniSezione>>, 3>& ris,
                             const TOpzioniSleColonna& o, TColonnaSLE sle);
void SalvaFessurazioniSleColonna(const std::vector<int>& nSez, const std::vector<float>& luci,
                                 const std::array<std::vector<std::vector<TFessurazioneSezione>>, 3>& ris,
                                 const TOpzioniSleColonna& o, TColonnaSLE sle);
// The same from the package's records.
void SalvaTensioniSleColonna(const std::vector<int>& nSez, const std::vector<float>& luci,
                             const std::array<TVetTensioniSezione_SLE, 3>& ris, const TOpzioniSleColonna& o,
                             TColonnaSLE sle);
void SalvaFessurazioniSleColonna(const std::vector<int>& nSez, const std::vector<float>& luci,
                                 const std::array<TVetFessurazione_SLE, 3>& ris, const TOpzioniSleColonna& o,
                                 TColonnaSLE sle);

} // namespace checkdata
