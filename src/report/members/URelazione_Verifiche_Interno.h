#pragma once
// Helpers shared by the member-check chapters of new buildings and of the
// assessment of existing ones (the same cells, legends and outcome rules).
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "checkdata/records/USolaiVerifiche.h"
#include "checkdata/records/UStruttureDatiVerifiche.h"
#include "platform/vantor/Rtfdoc.h"
#include "platform/vantor2/Tipologie.h"
#include "report/engine/URelazioneProcedureComuni.h"
#include "report/engine/UTabellaRelazione.h"
#include "report/results/URelazione_Calcolo.h"

namespace nubrel {
class TInputMovra;
}

namespace report {

// In the main report of a run that writes the tables into a separate
// listing, a chapter refers to its table there: the least safety factor of
// each check (after its line of text, when given), then "Vedi tabella n.I".
void RimandoTabellaVer(int n, const std::vector<std::pair<std::string, float>>& minimi);
// The least factor of the verification summary in one cell.
float MinimoRiepilogoVer(TFamigliaRiepilogo f, TStatoLimiteRiepilogo s, TVerificaRiepilogo v);
// A whole number as printed: a value that rounds to zero prints "0".
std::string InteroVer(double v);

// The report's one sign of the axial force, said in every legend that
// shows it: tension positive, compression negative, as the solver gives it
// and the column records keep it.
inline constexpr const char* SegnoSforzoNormaleVer = " (positivo di trazione, negativo di compressione)";
// An axial force of a span record (acting or resisting) in the report's
// sign: the span check keeps compression positive, the tables print it
// negative like the columns'.
inline float SforzoNormaleTraveVer(float registrato) { return registrato == 0.0f ? 0.0f : -registrato; }
bool ProgettoNuovoVer(const nubrel::TInputMovra& m);
vantor::TNormativa CodiceNormaVer(const nubrel::TInputMovra& m);
// A single and an integer of a check record's bytes at `off` (copied out:
// the records are packed).
float FloatRecordVer(const uint8_t* b, std::size_t off);
int32_t InteroRecordVer(const uint8_t* b, std::size_t off);
// "S" of a table: the factor in full, "-" where the check found no demand
// (kept as 100000) or produced no number.
std::string CoeffTabellaVer(float s);
// A table on the table helper with a row of group headings: columns of the widths and titles
// (alignment 1, the first bold, at the size of the text around it), the
// group row of `gruppo` joined where `unione` is set.
void ImpostaTabellaGruppiVer(TTabellaRel& tab, int colonne, const int* unione, const std::string* gruppo);
std::vector<TColonnaRel> ColonneGruppiVer(int colonne, const int* larghezze, const std::string* titoli);
inline constexpr TStileTabellaRel StileGruppiVer{false, true, true, -1};
// A safety factor passes at 1 or more; not a number is a value no check
// produced and never reads as passed.
bool CoeffSoddisfatto(float s);
// The bending check of a concrete wall section writes 10000 as the factor
// of a direction with no moment (nothing to resist, no resisting moment
// computed): the wall tables print "-" there.
inline constexpr float CoeffSenzaMomentoPareteVer = 10000.0f;
inline bool SenzaMomentoPareteVer(float s) { return s == CoeffSenzaMomentoPareteVer; }
std::string NomePianoVer(const nubrel::TInputMovra& m, int piano);
// A plain legend line and a legend line holding RTF control words.
void RigaPVer(const std::string& t);
void RigaRVer(const std::string& t);
// The legend of the column bending table.
void LegendaFlessionePilastriVer(const nubrel::TInputMovra& m);

// One reinforced-concrete plate of ".Platee" as the chapters print it.
struct TPiastraRel {
    int Numero = 0; // file position + 1
    int Piano = 0, NumPla = 0;
    float Spess = 0;
    std::string NomePiano, Fili;
    float EpsC2 = 0, EpsCu2 = 0;
    // The stored output of the chosen run; `Letta` false when the plate has
    // none (not checked, or its check stopped on an error).
    bool Letta = false;
    checkdata::TDatiOutput_Pia Out;
};

// The concrete plates of the file in file order (every storey; the caller
// filters the printed ones), with the output of the run `blocco` when
// `leggi`. A file that cannot be read throws.
std::vector<TPiastraRel> LeggiPiastreRel(const nubrel::TInputMovra& m, std::size_t blocco, bool leggi);

// A check table that may open at its first row: closed once, by `Chiudi`
// or on the way out of its writer (an exception included), and the body
// text size restored.
struct TTabellaVer {
    bool aperta = false, chiusa = false;
    void Chiudi()
    {
        if (chiusa)
            return;
        chiusa = true;
        if (aperta)
            vantor::Rtf_ChiudiTabella();
        ImpostaCarattereTesto();
    }
    ~TTabellaVer() { Chiudi(); }
    TTabellaVer() = default;
    TTabellaVer(const TTabellaVer&) = delete;
    TTabellaVer& operator=(const TTabellaVer&) = delete;
};

// Whether some record of a check file meets `cond`, read in file order from
// the report's record folder; the file is closed on every way out.
template <class TRec, class F>
bool QualcheRecordVer(checkdata::TFileRisultati& file, F cond)
{
    CartellaRecordRelazione();
    checkdata::TAperturaAutomatica a(file);
    const int64_t nr = TRec::FileSize();
    auto r = std::make_unique<TRec>();
    for (int64_t i = 0; i < nr; ++i) {
        r->FileRead(i);
        if (cond(static_cast<const TRec&>(*r)))
            return true;
    }
    return false;
}

// Whether the columns' bending `prendi` takes was checked uniaxially about
// each axis, as their records say (the block's straight-bending flag): at
// least one such record and no rectangular one checked biaxially (a
// circular section has no axes to check apart). Without records, the
// biaxial check the column check makes.
template <class F>
bool FlessioneRettaPilastriVer(F prendi)
{
    CartellaRecordRelazione();
    if (!std::filesystem::exists(checkdata::NomeFileLavoro(".Colonne")))
        return false;
    int rette = 0, deviate = 0;
    QualcheRecordVer<checkdata::TColonna>(checkdata::FileColonne(), [&](const checkdata::TColonna& c) {
        if (prendi(c)) {
            if (c.Mat_CA.FlessioneRetta())
                ++rette;
            else if (vantor2::FormaTipologia(c.Forma) == vantor2::TFormaTipologia::Rettangolare)
                ++deviate;
        }
        return false;
    });
    return rette > 0 && deviate == 0;
}
// The same over the plain concrete columns whose ultimate bending ran.
bool FlessioneRettaPilastriVer();

} // namespace report
