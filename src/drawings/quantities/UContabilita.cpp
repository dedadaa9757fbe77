#include "drawings/quantities/UContabilita.h"

#include <algorithm>
#include <cstring>
#include <cmath>
#include <fstream>
#include <numbers>
#include <set>
#include <sstream>

#include "checkdata/records/UDistintaFerri.h"
#include "checkdata/records/UStruttureDatiVerifiche.h"
#include "checkdata/records/UTimbroVerifiche.h"
#include "checks/foundations/URecordPlinto.h"
#include "drawings/fondazioni/UDisegnoPali.h"
#include "drawings/fondazioni/UDisegnoPlinti.h"
#include "platform/nubrel/Inputmovra.h"
#include "platform/vantor/Codifica.h"
#include "platform/vantor/Controlli.h"
#include "platform/vantor/DatiRiferimento.h"
#include "platform/vantor/Errori.h"
#include "platform/vantor/Formato.h"
#include "platform/vantor/Libreriag.h"
#include "platform/vantor/Progresso.h"
#include "platform/vantor/Rtfdoc.h"
#include "platform/vantor/Sistemaoperativo.h"
#include "platform/vantor/Ucombinapoligoni.h"
#include "platform/vantor2/Tipologie.h"

namespace drawings::quantities {

using vantor2::FormaTipologia;
using vantor2::TFormaTipologia;

namespace v = vantor;

const char* const NotaTotaliContabilita =
    "I totali sono le somme dei valori come stampati nelle righe (ciascun valore arrotondato alle cifre "
    "della sua colonna prima di essere sommato).";

namespace {

void ControllaColonna(int c)
{
    if (c < 0 || c >= TContabilita::MaxColonne) v::LanciaRangeError(c, 0, TContabilita::MaxColonne - 1);
}
void ControllaIndice(int i)
{
    if (i < 0 || i >= TContabilita::MaxTotali) v::LanciaRangeError(i, 0, TContabilita::MaxTotali - 1);
}
int32_t MmInTwip(int32_t mm) { return static_cast<int32_t>(std::lround(mm * 1440.0 / 25.4)); }

std::string Grassetto(const std::string& s) { return s.empty() ? s : v::Rtf_B1 + s + v::Rtf_B0; }

} // namespace

std::filesystem::path NomeFileContabilita(const std::filesystem::path& base, const std::string& titolo)
{
    std::string t = titolo;
    for (std::size_t p; (p = t.find("\xC3\xA0")) != std::string::npos;) t.replace(p, 2, "a");
    return std::filesystem::path(base.string() + "." + t + ".rtf");
}

bool TContabilita::ApriDoc(const nubrel::TInputMovra&, const std::string& Materiale, int MaxElem,
                           const std::string& IntestazioneDoc, bool PageLandScape, bool UsaFileGiaAperto,
                           int DimenTestoTitolo)
{
    v::ElaboraMessaggi();
    FlagUsaDialogProgress = MaxElem > 0;
    if (FlagUsaDialogProgress) {
        auto& p = v::progresso();
        p.SetValue(0);
        p.SetMaximum(MaxElem);
        p.SetText(Materiale);
        p.Show();
    }
    TotaliElem.fill(0);
    TotaliTot1->fill({});
    TotaliTot2->fill({});
    if (!UsaFileGiaAperto) {
        NomeFileRtf = NomeFileContabilita(checkdata::NomeFileTmp(), Materiale);
        if (!v::Rtf_OpenDoc(NomeFileRtf.string(), "", "", 1, 1, 1, 2, true, PageLandScape, 0, 0, 0, 1, "      ",
                            false, false)) {
            if (FlagUsaDialogProgress) v::progresso().Close();
            return false;
        }
    }
    aperto_ = true;
    v::StampaInitVar(0);
    v::StampaAlign = 2;
    v::StampaCharSize = DimenTestoTitolo;
    v::StampaBold = true;
    v::StampaCr3(IntestazioneDoc.empty() ? Materiale : IntestazioneDoc);
    v::StampaCharSize = 10;
    v::StampaBold = false;
    TabellaAperta = false;
    return true;
}

void TContabilita::Rtf_ApriTabella(bool FlagBordi, int TabAlign, int NumCol,
                                   const std::array<int32_t, MaxColonne>& LargColMM,
                                   const std::array<int32_t, MaxColonne>& AligCol,
                                   const std::array<bool, MaxColonne>& BoldCol)
{
    if (NumCol < 1 || NumCol > MaxColonne) v::LanciaRangeError(NumCol, 1, MaxColonne);
    // The RTF writer reads the arrays at every row: the copies live here.
    for (int i = 0; i < MaxColonne; ++i) largTwip_[i] = MmInTwip(LargColMM[i]);
    align_ = AligCol;
    bold_ = BoldCol;
    v::Rtf_ApriTabella(FlagBordi, TabAlign, NumCol, largTwip_, align_, bold_, "Times New Roman",
                       v::clWhite);
}

std::string TContabilita::Formatta(int colonna, float valore) const
{
    ControllaColonna(colonna);
    const std::string& f = FMTDati[colonna];
    if (f.empty()) return {};
    return v::Format(f, {static_cast<double>(valore)});
}

float TContabilita::ValoreStampato(int colonna, float valore) const
{
    ControllaColonna(colonna);
    if (FMTDati[colonna].empty()) return valore;
    double x = 0;
    return v::TryStrToFloat(Formatta(colonna, valore), x) ? static_cast<float>(x) : valore;
}

void TContabilita::RigaTitolo(int k, const nubrel::TInputMovra& InputMovra)
{
    if (TabellaAperta) return;
    if (k >= -1) {
        std::string titolo;
        if (k < 0)
            titolo = "Totale Struttura";
        else {
            titolo = InputMovra.DatiGenModello.getNomePiano(k);
            if (titolo.empty()) titolo = k == 0 ? "Fondazione" : "Piano " + std::to_string(k);
        }
        v::StampaCharSize = 20;
        v::StampaBold = true;
        v::StampaCr3(titolo);
        v::StampaCharSize = 10;
        v::StampaBold = false;
    }
    Rtf_ApriTabella(true, 1, NCol, LargMM, Align, Bold);
    TabellaAperta = true;
}

void TContabilita::ScriviRigaGrassetto(const std::array<std::string, MaxColonne>& celle, bool intestazione)
{
    // Bold rows through the writer's in-band markers: the table's heading
    // flag would repeat a group's heading at the top of every page.
    std::array<std::string, MaxColonne> b;
    for (int i = 0; i < MaxColonne; ++i) b[i] = Grassetto(celle[i]);
    v::Rtf_RigaTabellaGen(b, false, intestazione ? v::clWhite : v::clNone);
}

void TContabilita::AggiungiTotali(TRigaTotali& riga, int col, float v) { riga[col] += v; }

void TContabilita::StampaRiga(const nubrel::TInputMovra& InputMovra, int IndTot1, int IndTot2, int IndTot3, int k,
                              int ColIniz, float VolMc, float SupCarpMq, float MagroMc)
{
    ControllaColonna(ColIniz);
    ControllaColonna(ColIniz + 2);
    ControllaIndice(IndTot1);
    ControllaIndice(IndTot2);
    ControllaIndice(IndTot3);
    RigaTitolo(k, InputMovra);
    if (PrimoRigo) {
        ScriviRigaGrassetto(DatiT, true);
        TotaliElem.fill(0);
        PrimoRigo = false;
    }
    const float val[3] = {VolMc, SupCarpMq, MagroMc};
    float st[3];
    for (int i = 0; i < 3; ++i) {
        Dati[ColIniz + i] = val[i] == 0 ? std::string() : Formatta(ColIniz + i, val[i]);
        st[i] = ValoreStampato(ColIniz + i, val[i]);
    }
    v::Rtf_RigaTabella(Dati, false, v::clNone);
    StampaMat = false;
    for (int i = 0; i < 3; ++i) {
        TotaliElem[ColIniz + i] += st[i];
        (*TotaliTot1)[IndTot1][ColIniz + i] += st[i];
        (*TotaliTot2)[IndTot2][ColIniz + i] += st[i];
        (*TotaliTot3)[IndTot3][ColIniz + i] += st[i];
    }
}

void TContabilita::StampaRiga(const nubrel::TInputMovra& InputMovra, const std::vector<int>& VetIndTot, int k,
                              int ColIniz, const std::vector<float>& VetValori)
{
    ControllaColonna(ColIniz);
    if (!VetValori.empty()) ControllaColonna(ColIniz + static_cast<int>(VetValori.size()) - 1);
    for (int c : VetIndTot) ControllaIndice(c);
    RigaTitolo(k, InputMovra);
    if (PrimoRigo) {
        ScriviRigaGrassetto(DatiT, true);
        TotaliElem.fill(0);
        PrimoRigo = false;
    }
    std::vector<float> st(VetValori.size());
    for (std::size_t i = 0; i < VetValori.size(); ++i) {
        const int c = ColIniz + static_cast<int>(i);
        Dati[c] = VetValori[i] == 0 ? std::string() : Formatta(c, VetValori[i]);
        st[i] = ValoreStampato(c, VetValori[i]);
        TotaliElem[c] += st[i];
    }
    v::Rtf_RigaTabella(Dati, false, v::clNone);
    StampaMat = false;
    for (int r : VetIndTot)
        for (std::size_t i = 0; i < st.size(); ++i) (*TotaliTot)[r][ColIniz + static_cast<int>(i)] += st[i];
}

void TContabilita::StampaRigaVuota()
{
    if (PrimoRigo || !TabellaAperta) return;
    std::array<std::string, MaxColonne> vuote;
    v::Rtf_RigaTabella(vuote, false, v::clNone);
}

namespace {

// The three total cells of a "TOTALE" row: the first always, the other two
// only when positive.
void CelleTotale(const TContabilita& c, std::array<std::string, TContabilita::MaxColonne>& celle,
                 const TContabilita::TRigaTotali& t, int ColIniz)
{
    celle[ColIniz - 1] = "TOTALE";
    celle[ColIniz] = c.Formatta(ColIniz, t[ColIniz]);
    for (int i = 1; i <= 2 && ColIniz + i < TContabilita::MaxColonne; ++i)
        if (t[ColIniz + i] > 0) celle[ColIniz + i] = c.Formatta(ColIniz + i, t[ColIniz + i]);
}

} // namespace

void TContabilita::StampaTotaleElem(int ColIniz)
{
    ControllaColonna(ColIniz - 1);
    ControllaColonna(ColIniz + 2);
    if (PrimoRigo || !TabellaAperta) return;
    std::array<std::string, MaxColonne> celle;
    CelleTotale(*this, celle, TotaliElem, ColIniz);
    ScriviRigaGrassetto(celle, false);
}

void TContabilita::StampaTotaleTot1(int IndTot1, int ColIniz)
{
    ControllaIndice(IndTot1);
    ControllaColonna(ColIniz - 1);
    ControllaColonna(ColIniz + 2);
    if (PrimoRigo || !TabellaAperta) return;
    std::array<std::string, MaxColonne> celle;
    CelleTotale(*this, celle, (*TotaliTot1)[IndTot1], ColIniz);
    ScriviRigaGrassetto(celle, false);
}

void TContabilita::StampaTotaleTot2(int IndTot2, int ColIniz)
{
    ControllaIndice(IndTot2);
    ControllaColonna(ColIniz - 1);
    ControllaColonna(ColIniz + 2);
    if (PrimoRigo || !TabellaAperta) return;
    std::array<std::string, MaxColonne> celle;
    CelleTotale(*this, celle, (*TotaliTot2)[IndTot2], ColIniz);
    ScriviRigaGrassetto(celle, false);
}

namespace {

void CelleTotaleTesto(const TContabilita& c, std::array<std::string, TContabilita::MaxColonne>& celle,
                      const TContabilita::TRigaTotali& t, int ColIniz, int ColFinal, const std::string& Testo,
                      const std::string& Testo2)
{
    if (Testo2.empty())
        celle[ColIniz - 1] = Testo;
    else {
        if (ColIniz < 2) v::LanciaRangeError(ColIniz - 2, 0, TContabilita::MaxColonne - 1);
        celle[ColIniz - 2] = Testo;
        celle[ColIniz - 1] = Testo2;
    }
    for (int i = ColIniz; i <= ColFinal; ++i)
        if (t[i] > 0) celle[i] = c.Formatta(i, t[i]);
}

} // namespace

void TContabilita::StampaTotaleElem(int ColIniz, int ColFinal, const std::string& Testo, const std::string& Testo2)
{
    ControllaColonna(ColIniz - 1);
    ControllaColonna(ColFinal);
    if (PrimoRigo || !TabellaAperta) return;
    std::array<std::string, MaxColonne> celle;
    CelleTotaleTesto(*this, celle, TotaliElem, ColIniz, ColFinal, Testo, Testo2);
    ScriviRigaGrassetto(celle, false);
}

void TContabilita::StampaTotaleTot(int IndTot, int ColIniz, int ColFinal, const std::string& Testo,
                                   const std::string& Testo2)
{
    ControllaIndice(IndTot);
    ControllaColonna(ColIniz - 1);
    ControllaColonna(ColFinal);
    if (PrimoRigo || !TabellaAperta) return;
    std::array<std::string, MaxColonne> celle;
    CelleTotaleTesto(*this, celle, (*TotaliTot)[IndTot], ColIniz, ColFinal, Testo, Testo2);
    ScriviRigaGrassetto(celle, false);
}

void TContabilita::ChiudiTabella()
{
    if (!TabellaAperta) return;
    v::Rtf_ChiudiTabella();
    TabellaAperta = false;
    PrimoRigo = true;
}

void TContabilita::StampaNota(const std::string& testo)
{
    ChiudiTabella();
    v::StampaAlign = 0;
    v::StampaCr3(testo);
    v::StampaAlign = 2;
}

void TContabilita::ChiudiDoc(bool FlagVisualizzaEditor, bool ChiudiIlFile)
{
    ChiudiTabella();
    if (ChiudiIlFile && aperto_) {
        v::StampaCr3("");
        StampaNota(NotaTotaliContabilita);
        v::Rtf_CloseDoc(false, false, nullptr, true);
        aperto_ = false;
    }
    if (FlagUsaDialogProgress) v::progresso().Close();
    v::ElaboraMessaggi();
    if (FlagVisualizzaEditor) v::EsegueEditor(NomeFileRtf, false);
}

// ---------------------------------------------------------------------------
// Reinforcing steel

namespace {

constexpr int MaxMat = 10, MaxFi = 40;
using TMatrice = std::vector<std::array<double, MaxFi + 1>>;

// Weight of l m of bars of d mm.
double PesoFerri(int d, double l) { return checkdata::PesoFerri(d, l); }

void ControllaMatFi(int mat, int fi)
{
    if (mat < 1 || mat > MaxMat) v::LanciaRangeError(mat, 1, MaxMat);
    if (fi < 0 || fi > MaxFi) v::LanciaRangeError(fi, 0, MaxFi);
}

struct TFamiglia {
    const char* Nome;
    std::vector<uint8_t> Tipi;
};
const std::vector<TFamiglia>& FamiglieDistinta()
{
    using namespace checkdata;
    static const std::vector<TFamiglia> f = {
        {"Travi", {TDF_LongCampata, TDF_StafCampata}},
        {"Pilastri", {TDF_LongColonna, TDF_StafColonna}},
        {"Pareti", {TDF_OrizParete, TDF_VertParete, TDF_StafParete}},
        {"Platee", {TDF_OrizPlatea, TDF_VertPlatea}},
    };
    return f;
}

// The plinths of storey `s` whose checks were satisfied, in file order:
// their bar lengths (cm) by diameter and their type's steel.
template <class F>
void PerOgniPlintoVerificato(const nubrel::TInputMovra& m, const std::vector<std::vector<uint8_t>>& plinti, int s,
                             F&& f)
{
    namespace P = checkdata::plinto;
    // No drawing file: the sheets are drawn only for their lengths.
    drawings::fondazioni::TModExpDxfReader w;
    for (int n = 1; n <= static_cast<int>(plinti.size()); ++n) {
        const auto& r = plinti[static_cast<std::size_t>(n - 1)];
        if (r[1] != s || r[P::Esito] != checkdata::EV_OK) continue;
        const int tipo = drawings::fondazioni::TipologiaRecordPlinto(r);
        const auto& t = m.EditorTipologiePlinti.getTipo(tipo);
        const auto mat = drawings::fondazioni::MaterialiPlintoDaModello(m, tipo);
        drawings::fondazioni::TLunghezzeFerriPlinto l{};
        drawings::fondazioni::DisegnaPlintoCaricato(w, r, n, mat, l);
        f(static_cast<int>(t.NumMatAcc), l);
    }
}

} // namespace

void TContabilita::ContabilizzaFerri(const nubrel::TInputMovra& InputMovra)
{
    Protetto([&] { ContabilizzaFerriComune(InputMovra, false); });
}

void TContabilita::ContabilizzaFerri_Telaio(const nubrel::TInputMovra& InputMovra)
{
    Protetto([&] { ContabilizzaFerriComune(InputMovra, true); });
}

void TContabilita::Interrompi()
{
    if (aperto_) {
        v::Rtf_CloseDoc(false, false, nullptr, true);
        aperto_ = false;
        // A bill cut short is not left to be taken for a whole one.
        std::error_code ec;
        std::filesystem::remove(NomeFileRtf, ec);
    }
    TabellaAperta = false;
    if (FlagUsaDialogProgress) v::progresso().Close();
    FlagUsaDialogProgress = false;
}

void TContabilita::ContabilizzaFerriComune(const nubrel::TInputMovra& m, bool perTelaio)
{
    const int S = m.DatiGenModello.StrutturaDatiGenerali.NumPiani;
    if (!ApriDoc(m, "Contabilità Ferri", S, "", false, false, 24)) return;
    NCol = 5;
    for (int i = 0; i < 5; ++i) {
        LargMM[i] = 26;
        Align[i] = i < 2 ? 0 : 2;
        Bold[i] = i == 0;
    }
    FMTDati[2] = FMTDati[3] = FMTDati[4] = "%8.1f";
    DatiT[0] = "Elem";
    DatiT[1] = perTelaio ? "" : "Tipo Mat";
    DatiT[2] = "Diametro [mm]";
    DatiT[3] = "Sviluppo [ml]";
    DatiT[4] = "Peso [kg]";

    const auto fileDistinta = checkdata::NomeFileLavoro(".DistintaFerri");
    // The plinths' records only when valid for this model and calculation.
    const auto plintiRec = checkdata::LeggiRecordVerifiche(checkdata::NomeFileTmp(), checkdata::TFamigliaRecord::Plinti, &m);
    std::error_code ec;
    const bool conDistinta = std::filesystem::is_regular_file(fileDistinta, ec);
    const bool conPlinti = !plintiRec.empty();
    const std::vector<checkdata::TDistintaFerri> voci = conDistinta ? checkdata::LeggiDistintaFerri()
                                                                    : std::vector<checkdata::TDistintaFerri>{};
    // Families without their records are said to be missing, never billed
    // as no steel.
    if (!conDistinta)
        StampaNota("Travi, Pilastri, Pareti, Platee: non disponibile (distinta ferri assente: eseguire le "
                   "verifiche e preparare i dati dei disegni).");
    if (!conPlinti) StampaNota("Plinti: non disponibile (verifiche dei plinti assenti).");

    const auto& mat = m.EditorMateriali;
    auto nomeMat = [&](int k) { return mat.getNomeMateriale(vantor2::TTipoMateriale::AcciaioArmature, k); };
    // Rows of the family matrix: materials 1..10, or frames 0..F for the
    // beams by frame (row 0 for the other families there).
    std::size_t righeTelai = 1;
    for (const auto& d : voci)
        for (const auto& t : d.NumTelaio) righeTelai = std::max(righeTelai, t.size());
    const std::size_t righe = perTelaio ? righeTelai : MaxMat + 1;
    const std::size_t righeTot = perTelaio ? 1 : MaxMat + 1;
    TMatrice fam(righe, std::array<double, MaxFi + 1>{});
    TMatrice pianoL(righeTot, std::array<double, MaxFi + 1>{}), pianoW = pianoL, struttL = pianoL, struttW = pianoL;
    const auto vuota = std::array<double, MaxFi + 1>{};

    // One family group from the family matrix; its printed values go into
    // the storey's totals. `conTelaio`: the rows are frames.
    auto StampaRigheFerri = [&](int s, bool conTelaio) {
        PrimoRigo = true;
        for (std::size_t r = perTelaio ? 0 : 1; r < (perTelaio ? (conTelaio ? righe : 1) : righe); ++r) {
            StampaMat = true;
            for (int d = 0; d <= MaxFi; ++d) {
                if (fam[r][d] <= 0) continue;
                const double l = fam[r][d] / 100.0;
                const double w = PesoFerri(d, l);
                Dati[0].clear();
                Dati[1] = !StampaMat ? std::string() : !perTelaio ? nomeMat(static_cast<int>(r))
                                                   : conTelaio  ? std::to_string(r)
                                                                : std::string();
                Dati[2] = std::to_string(d);
                StampaRiga(m, 0, 0, 0, s, 3, static_cast<float>(l), static_cast<float>(w), 0);
                const std::size_t t = perTelaio ? 0 : r;
                pianoL[t][d] += ValoreStampato(3, static_cast<float>(l));
                pianoW[t][d] += ValoreStampato(4, static_cast<float>(w));
            }
        }
        StampaTotaleElem(3);
        std::fill(fam.begin(), fam.end(), vuota);
    };
    // The rows of a summary (storey or structure) by material and diameter.
    // `sommaL`, `sommaW` (when given) take the printed rows: the storey's
    // summary feeds the structure's.
    auto scriviRiepilogo = [&](int k, const TMatrice& L, const TMatrice& W, TMatrice* sommaL, TMatrice* sommaW) {
        PrimoRigo = true;
        for (std::size_t r = perTelaio ? 0 : 1; r < righeTot; ++r) {
            StampaMat = true;
            for (int d = 0; d <= MaxFi; ++d) {
                if (L[r][d] <= 0) continue;
                Dati[0].clear();
                Dati[1] = !perTelaio && StampaMat ? nomeMat(static_cast<int>(r)) : std::string();
                Dati[2] = std::to_string(d);
                StampaRiga(m, 0, 0, 0, k, 3, static_cast<float>(L[r][d]), static_cast<float>(W[r][d]), 0);
                if (sommaL) {
                    (*sommaL)[r][d] += ValoreStampato(3, static_cast<float>(L[r][d]));
                    (*sommaW)[r][d] += ValoreStampato(4, static_cast<float>(W[r][d]));
                }
            }
        }
        StampaTotaleElem(3);
    };

    for (int s = S; s >= 0; --s) {
        v::progresso().SetValue(S - s);
        v::ElaboraMessaggi();
        PrimoRigo = true;
        std::fill(pianoL.begin(), pianoL.end(), vuota);
        std::fill(pianoW.begin(), pianoW.end(), vuota);
        if (conDistinta) {
            for (const auto& f : FamiglieDistinta()) {
                const bool travi = f.Tipi.front() == checkdata::TDF_LongCampata;
                DatiT[0] = f.Nome;
                DatiT[1] = perTelaio ? (travi ? "Telaio" : "") : "Tipo Mat";
                for (const auto& d : voci) {
                    if (std::find(f.Tipi.begin(), f.Tipi.end(), d.TipoFerro) == f.Tipi.end()) continue;
                    const int fi = d.Ferro.fi;
                    ControllaMatFi(d.NumMat, fi);
                    if (perTelaio && travi) {
                        if (s < static_cast<int>(d.NumTelaio.size()))
                            for (std::size_t j = 0; j < d.NumTelaio[s].size(); ++j)
                                if (d.NumTelaio[s][j] > 0) fam[j][fi] += static_cast<double>(d.NumTelaio[s][j]) * d.Luce;
                    } else if (s < static_cast<int>(d.NumPerPiano.size()) && d.NumPerPiano[s] > 0)
                        fam[perTelaio ? 0 : d.NumMat][fi] += static_cast<double>(d.NumPerPiano[s]) * d.Luce;
                }
                StampaRigheFerri(s, perTelaio && travi);
            }
        }
        if (conPlinti) {
            DatiT[0] = "Plinti";
            DatiT[1] = perTelaio ? "" : "Tipo Mat";
            PerOgniPlintoVerificato(m, plintiRec, s, [&](int ma, const drawings::fondazioni::TLunghezzeFerriPlinto& l) {
                for (int d = 1; d <= MaxFi; ++d) {
                    if (l[d] <= 0) continue;
                    ControllaMatFi(ma, d);
                    fam[perTelaio ? 0 : ma][d] += l[d];
                }
            });
            StampaRigheFerri(s, false);
        }
        if (TabellaAperta) {
            DatiT[0] = "Totali";
            DatiT[1] = perTelaio ? "" : "Tipo Mat";
            scriviRiepilogo(s, pianoL, pianoW, &struttL, &struttW);
        }
        ChiudiTabella();
    }
    DatiT[0].clear();
    DatiT[1] = perTelaio ? "" : "Tipo Mat";
    scriviRiepilogo(-1, struttL, struttW, nullptr, nullptr);
    ChiudiTabella();
    ChiudiDoc(true, true);
}

// ---------------------------------------------------------------------------
// Piles

namespace {

template <class T>
T CampoRecord(const std::vector<uint8_t>& r, std::size_t off)
{
    if (off + sizeof(T) > r.size()) v::LanciaRangeError(static_cast<long long>(off), 0, static_cast<long long>(r.size()));
    T x;
    std::memcpy(&x, r.data() + off, sizeof(T));
    return x;
}

// Halves to the even neighbour, as the counts of hoops are rounded.
long long ArrotondaPari(double x) { return std::llrint(x); }

struct TPlintoPali {
    int Numero = 0; // in the file, from 1
    int Filo = 0, Tipo = 0, Schema = 0, NumPali = 0;
    std::vector<uint8_t> Record;
};

// The plinths of ".Plinti" whose checks were satisfied and that stand on
// piles (every layout but the trapezoidal and the block footings).
std::vector<TPlintoPali> PlintiSuPali(const std::vector<std::vector<uint8_t>>& plinti)
{
    namespace P = checkdata::plinto;
    std::vector<TPlintoPali> r;
    for (int n = 1; n <= static_cast<int>(plinti.size()); ++n) {
        const auto& b = plinti[static_cast<std::size_t>(n - 1)];
        if (b[P::Esito] != checkdata::EV_OK) continue;
        const int schema = CampoRecord<int32_t>(b, P::TipoPlinto);
        if (schema == 11 || schema == 12) continue;
        TPlintoPali p;
        p.Numero = n;
        p.Filo = CampoRecord<int32_t>(b, 2);
        p.Tipo = CampoRecord<int32_t>(b, 11);
        p.Schema = schema;
        p.NumPali = checkdata::CategoriaTipoPlinto(b.data());
        p.Record = b;
        r.push_back(std::move(p));
    }
    return r;
}

} // namespace

void TContabilita::ContabilizzaPali(const nubrel::TInputMovra& InputMovra, bool FlagSortXMater)
{
    Protetto([&] { ContabilizzaPaliCorpo(InputMovra, FlagSortXMater); });
}

void TContabilita::ContabilizzaPaliCorpo(const nubrel::TInputMovra& m, bool FlagSortXMater)
{
    namespace P = checkdata::plinto;
    namespace Pa = checks::ris_plinto::palo;
    namespace Mi = checks::ris_plinto::palo::microp;
    using vantor2::TTipoMateriale;
    using vantor2::TTipologiaPlinti;
    const int S = m.DatiGenModello.StrutturaDatiGenerali.NumPiani;
    if (!ApriDoc(m, "Contabilità Pali", S, "", false, false, 24)) return;
    const auto plintiRec = checkdata::LeggiRecordVerifiche(checkdata::NomeFileTmp(), checkdata::TFamigliaRecord::Plinti, &m);
    if (plintiRec.empty()) {
        StampaNota("Pali: non disponibile (verifiche dei plinti assenti).");
        ChiudiDoc(true, true);
        return;
    }
    const auto plinti = PlintiSuPali(plintiRec);
    const auto& mat = m.EditorMateriali;
    // The pile results of the first limit-state block.
    const std::size_t R0 = P::Blocchi[0] + checks::ris_plinto::Inizio;
    auto tipoDi = [&](const TPlintoPali& p) -> const TTipologiaPlinti& { return m.EditorTipologiePlinti.getTipo(p.Tipo); };
    auto peso = [](int d, double l) { return checkdata::PesoFerri(d, l); };
    auto controllaMat = [](int ma) {
        if (ma < 1 || ma > MaxMat) v::LanciaRangeError(ma, 1, MaxMat);
    };
    // The rows of one matrix by material and key (diameter or thickness):
    // a TOTALE per material, then the TOTALE of the table.
    auto righePerMateriale = [&](const auto& L, TTipoMateriale tipo, auto etichetta, auto pesoDi) {
        v::StampaCr3("");
        TotaliTot1->fill({});
        PrimoRigo = true;
        for (int ma = 1; ma < static_cast<int>(L.size()); ++ma) {
            StampaMat = true;
            TotaliElem.fill(0);
            bool righe = false;
            for (std::size_t k = 0; k < L[ma].size(); ++k) {
                if (L[ma][k] <= 0) continue;
                Dati = {};
                Dati[1] = StampaMat ? mat.getNomeMateriale(tipo, ma) : "";
                Dati[2] = etichetta(static_cast<int>(k));
                StampaRiga(m, 0, 0, 0, -2, 3, static_cast<float>(L[ma][k]), pesoDi(static_cast<int>(k), L[ma][k]), 0);
                righe = true;
            }
            if (righe) StampaTotaleElem(3);
        }
        StampaTotaleTot1(0, 3);
        ChiudiTabella();
    };

    // Table 1: the bars of the concrete piles.
    {
        NCol = 5;
        for (int i = 0; i < 5; ++i) {
            LargMM[i] = 26;
            Align[i] = i < 2 ? 0 : 2;
            Bold[i] = i == 0;
            FMTDati[i] = i >= 2 ? "%8.1f" : "";
        }
        DatiT = {};
        DatiT[0] = "Arm.";
        DatiT[1] = "Tipo Mat";
        DatiT[2] = "Diametro [mm]";
        DatiT[3] = "Sviluppo [ml]";
        DatiT[4] = "Peso [kg]";
        std::vector<std::array<double, MaxFi + 1>> L(MaxMat + 1, std::array<double, MaxFi + 1>{});
        // No drawing file: each pile's sheet is drawn for its bars' lengths
        // only, so the bill counts the bars the site is given: the head
        // anchorage, the commercial pieces with their laps and the lower
        // stretch's own bars.
        drawings::fondazioni::TModExpDxfReader w;
        for (const auto& p : plinti) {
            const auto& t = tipoDi(p);
            if (t.CategoriaPalo != TTipologiaPlinti::PaloTrivellato) continue; // micropiles: no bars here
            const int ma = t.NumMatAcc;
            controllaMat(ma);
            const int n = p.NumPali;
            const double Lp = t.LunghezzaPalo, D = t.DiametroPalo;
            drawings::fondazioni::TLunghezzeFerriPlinto barre{};
            drawings::fondazioni::DisegnaPaloPlintoCaricato(w, p.Record, p.Numero,
                                                            drawings::fondazioni::TipoPaloDaModello(m, p.Tipo), barre);
            for (int fi = 1; fi < static_cast<int>(barre.size()); ++fi)
                if (barre[static_cast<std::size_t>(fi)] > 0) {
                    ControllaMatFi(ma, fi);
                    L[ma][fi] += barre[static_cast<std::size_t>(fi)] * n / 100.0;
                }
            const int fs = p.Record[R0 + Pa::FiStaffe];
            if (fs != 0) {
                ControllaMatFi(ma, fs);
                const double Ls = std::numbers::pi * D + 10.0;
                const double Lzc = CampoRecord<float>(p.Record, R0 + Pa::LunghZonaCritica);
                const double pzc = CampoRecord<float>(p.Record, R0 + Pa::PassoAsCerchZonaCritica);
                const double pn = CampoRecord<float>(p.Record, R0 + Pa::PassoAsCerch);
                if (!(pzc > 0) || !(pn > 0))
                    throw v::EMovra("Plinto n. " + std::to_string(p.Numero) + " (filo " + std::to_string(p.Filo) +
                                    "): passo delle staffe del palo nullo, computo dei pali interrotto.");
                const double c1 = static_cast<double>(ArrotondaPari(Lzc / pzc));
                const double c2 = static_cast<double>(ArrotondaPari((Lp - Lzc) / pn));
                L[ma][fs] += c1 * Ls * n / 100.0;
                L[ma][fs] += c2 * Ls * n / 100.0;
            }
        }
        righePerMateriale(L, TTipoMateriale::AcciaioArmature, [](int d) { return std::to_string(d); },
                          [&](int d, double l) { return static_cast<float>(peso(d, l)); });
    }

    // Table 2: the casings of the single micropiles, by steel and wall
    // thickness (tenths of a millimetre, 1.0 to 40.0 mm).
    std::string notaCamicie;   // under the last table
    {
        DatiT[0] = "Camicia";
        DatiT[2] = "Spessore [mm]";
        DatiT[3] = "Volume [m³]";
        FMTDati[3] = "%8.3f";
        constexpr int MaxChiave = 400;
        std::vector<std::array<double, MaxChiave + 1>> V(MaxMat + 1, std::array<double, MaxChiave + 1>{});
        namespace Cm = checks::ris_plinto::palo::camicia;
        std::string senzaAncoraggio;   // plinths whose record keeps no casing length
        for (const auto& p : plinti) {
            const auto& t = tipoDi(p);
            if (p.Schema != 13 || t.CategoriaPalo != TTipologiaPlinti::Micropalo) continue;
            const int ma = t.NumMatAccCarp;
            controllaMat(ma);
            const double sp = CampoRecord<float>(p.Record, R0 + Mi::RisultSLU + Mi::R_Spes_Cam);
            const double area = CampoRecord<float>(p.Record, R0 + Mi::RisultSLU + Mi::R_Area);
            const long long k = ArrotondaPari(sp * 10.0);
            if (k < 10 || k > MaxChiave) v::LanciaRangeError(k, 10, MaxChiave);
            // The casing runs the micropile's length and its anchorage into
            // the cap, as the check kept it; a record written before kept
            // none and the micropile's own length stands for it.
            double lung = t.LunghezzaPalo;
            if (p.Record[R0 + Cm::Tenuto] == 1) {
                lung = CampoRecord<float>(p.Record, R0 + Cm::LunghCamicia);
                if (!std::isfinite(lung) || !(lung > 0) || lung > 1.0e5)
                    throw v::EMovra("Plinto n. " + std::to_string(p.Numero) + " (filo " + std::to_string(p.Filo) +
                                    "): lunghezza della camicia dei micropali non valida nel file dei risultati, "
                                    "computo dei pali interrotto.");
            } else
                senzaAncoraggio += (senzaAncoraggio.empty() ? "" : ", ") + std::to_string(p.Numero);
            V[ma][k] += lung * area * p.NumPali / 1e6;
        }
        righePerMateriale(V, TTipoMateriale::AcciaioCarpenteria, [&](int k) { return Formatta(2, k / 10.0f); },
                          [](int, double vol) { return static_cast<float>(7850.0 * vol); });
        if (!senzaAncoraggio.empty())
            notaCamicie = "Camicie dei micropali dei plinti " + senzaAncoraggio +
                          ": lunghezza dell'ancoraggio nel plinto non disponibile (verifiche eseguite con una "
                          "versione precedente), computata la sola lunghezza del micropalo; ripetere le verifiche "
                          "dei plinti.";
    }

    // Table 3: the piles, by concrete or by diameter.
    {
        NCol = 8;
        const std::array<int32_t, 8> larg = {26, 26, 13, 13, 13, 25, 26, 26};
        for (int i = 0; i < MaxColonne; ++i) {
            LargMM[i] = i < 8 ? larg[i] : 0;
            Align[i] = i == 0 || (i == 1 && FlagSortXMater) ? 0 : 2;
            Bold[i] = i == 0;
            FMTDati[i].clear();
        }
        FMTDati[5] = FMTDati[6] = "%8.2f";
        FMTDati[7] = "%8.3f";
        DatiT = {};
        DatiT[0] = FlagSortXMater ? "CLS" : "Diametri";
        DatiT[1] = FlagSortXMater ? "Tipo Mat" : "Diametro [cm]";
        DatiT[2] = "Filo";
        DatiT[3] = "TIPO";
        DatiT[4] = "Num";
        DatiT[5] = "Profondità [ml]";
        DatiT[6] = "Lunghezza [ml]";
        DatiT[7] = "Volume [m³]";
        v::StampaCr3("");
        TotaliTot1->fill({});
        PrimoRigo = true;
        auto riga = [&](const TPlintoPali& p, const std::string& gruppo, int ind) {
            const auto& t = tipoDi(p);
            const double Lp = t.LunghezzaPalo, D = t.DiametroPalo;
            const int n = p.NumPali;
            Dati = {};
            Dati[1] = StampaMat ? gruppo : "";
            Dati[2] = std::to_string(p.Filo);
            Dati[3] = std::to_string(p.Tipo);
            Dati[4] = std::to_string(n);
            Dati[5] = Formatta(5, static_cast<float>(Lp / 100.0));
            StampaRiga(m, 0, ind, ind, -2, 6, static_cast<float>(n * Lp / 100.0),
                       static_cast<float>((D / 2) * (D / 2) * std::numbers::pi * Lp * n / 1e6), 0);
        };
        if (FlagSortXMater) {
            for (int c = 1; c <= MaxMat; ++c) {
                StampaMat = true;
                TotaliElem.fill(0);
                bool righe = false;
                for (const auto& p : plinti) {
                    const auto& t = tipoDi(p);
                    if (t.NumMatCls != c || !(p.Schema < 11 || p.Schema == 13)) continue;
                    riga(p, mat.getNomeMateriale(TTipoMateriale::Cls, c), c);
                    righe = true;
                }
                if (righe) StampaTotaleElem(6);
            }
        } else {
            constexpr int MaxDiametro = 999;
            std::vector<bool> presenti(MaxDiametro + 1, false);
            auto diametro = [&](const TPlintoPali& p) {
                const long long d = std::llround(tipoDi(p).DiametroPalo);
                if (d < 0 || d > MaxDiametro) v::LanciaRangeError(d, 0, MaxDiametro);
                return static_cast<int>(d);
            };
            for (const auto& p : plinti) presenti[diametro(p)] = true;
            for (int d = 0; d <= MaxDiametro; ++d) {
                if (!presenti[d]) continue;
                StampaMat = true;
                TotaliElem.fill(0);
                bool righe = false;
                for (const auto& p : plinti)
                    if (diametro(p) == d) {
                        riga(p, std::to_string(d), 0);
                        righe = true;
                    }
                if (righe) StampaTotaleElem(6);
            }
        }
        StampaTotaleTot1(0, 6);
        ChiudiTabella();
    }
    if (!notaCamicie.empty()) {
        v::StampaCr3("");
        StampaNota(notaCamicie);
    }
    ChiudiDoc(true, true);
}

// ---------------------------------------------------------------------------
// Floors and balconies

std::string NomeGenereSolaio(int k) { return "solaio di tipo " + std::to_string(k); }

void TContabilita::ContabilizzaSolai(const nubrel::TInputMovra& InputMovra)
{
    Protetto([&] { ContabilizzaSolaiCorpo(InputMovra); });
}

void TContabilita::ContabilizzaSolaiCorpo(const nubrel::TInputMovra& m)
{
    constexpr int MaxGeneri = 13, MaxTipi = 30;
    const auto& dg = m.DatiGenModello;
    const int S = dg.StrutturaDatiGenerali.NumPiani;
    if (!ApriDoc(m, "Contabilità Solai e Balconi", S, "", false, false, 24)) return;
    NCol = 4;
    LargMM = {30, 15, 75, 26};
    Align = {0, 0, 0, 2};
    Bold = {true, false, false, false};
    FMTDati = {};
    FMTDati[3] = "%8.1f";
    DatiT = {};
    DatiT[1] = "Tipo Sol";
    DatiT[2] = "Fili";
    DatiT[3] = "Area [m²]";
    const int N = static_cast<int>(dg.StrutturaDatiGenerali.TipiSolaio.size());
    if (N > MaxTipi) v::LanciaRangeError(N, 0, MaxTipi);
    auto genereDi = [&](int t) {
        if (t < 1 || t > N) v::LanciaRangeError(t, 1, N);
        const int k = dg.getTipoSolaio(t).Solaio.Tipo;
        if (k < 0 || k > MaxGeneri) v::LanciaRangeError(k, 0, MaxGeneri);
        return k;
    };
    auto area3D = [](const vantor::TVetPoint3DS& p) {
        double a = 0;
        vantor::TPoint3DS g;
        vantor::Libreriag::GeomAree3D(p, a, g);
        return std::abs(a);
    };
    const auto& fili = m.FiliFissi;
    // A cantilever side of a load: its outline from the two fixed lines out
    // by its two extents, on its side of the load's line.
    auto poligonoSbalzo = [&](const nubrel::TCarico& c, bool dx, double z) {
        vantor::TVetPoint3DS p;
        if (c.Filo1 < 1 || c.Filo2 < 1 || c.Filo1 > fili.numFili() || c.Filo2 > fili.numFili()) return p;
        const auto a = fili.getFilo(c.Filo1), b = fili.getFilo(c.Filo2);
        const auto n = nubrel::NormaleLatoDx(b.X - a.X, b.Y - a.Y);
        const auto& l = dx ? c.LatoDx : c.LatoSx;
        const double verso = dx ? 1 : -1, s1 = l.Sporto1, s2 = l.Sporto2;
        auto f = [](double x) { return static_cast<float>(x); };
        p.push_back({f(a.X), f(a.Y), f(z)});
        p.push_back({f(b.X), f(b.Y), f(z)});
        p.push_back({f(b.X + verso * n.nx * s2), f(b.Y + verso * n.ny * s2), f(z)});
        p.push_back({f(a.X + verso * n.nx * s1), f(a.Y + verso * n.ny * s1), f(z)});
        return p;
    };
    std::vector<std::array<double, MaxTipi + 1>> strutt(MaxGeneri + 1, std::array<double, MaxTipi + 1>{});
    for (int s = S; s >= 0; --s) {
        v::progresso().SetValue(S - s);
        v::ElaboraMessaggi();
        std::array<double, MaxGeneri + 1> piano{};
        const int nMaglie = s <= m.SolaiMaglie.numPiani() ? m.SolaiMaglie.numElementi(s) : 0;
        const int nCarichi = s <= m.Carichi.numPiani() ? m.Carichi.numElementi(s) : 0;
        for (int k = 0; k <= MaxGeneri; ++k) {
            PrimoRigo = true;
            DatiT[0] = NomeGenereSolaio(k);
            for (int t = 1; t <= N; ++t) {
                if (genereDi(t) != k) continue;
                StampaMat = true;
                TotaliElem.fill(0);
                bool righe = false;
                auto riga = [&](const std::string& filiTesto, double areaCm2) {
                    Dati = {};
                    Dati[1] = StampaMat ? std::to_string(t) : "";
                    Dati[2] = filiTesto;
                    StampaRiga(m, 0, 0, 0, s, 3, static_cast<float>(areaCm2 / 1e4), 0, 0);
                    righe = true;
                };
                for (int n = 1; n <= nMaglie; ++n) {
                    const auto mg = m.SolaiMaglie.getMaglia(n, s);
                    if (mg.TipoSolaio != t) continue;
                    riga(m.SolaiMaglie.getElencoFiliFissi(s, n), area3D(m.SolaiMaglie.getPoligono3D(n, s)));
                }
                for (int n = 1; n <= nCarichi; ++n) {
                    const auto c = m.Carichi.getCarico(n, s);
                    for (const bool dx : {true, false}) {
                        const auto& l = dx ? c.LatoDx : c.LatoSx;
                        if (!(l.Sporto1 > 0 || l.Sporto2 > 0) || l.TipoSolaio != t) continue;
                        riga(std::to_string(c.Filo1) + "-" + std::to_string(c.Filo2),
                             area3D(poligonoSbalzo(c, dx, dg.getQuotaPiano(s))));
                    }
                }
                if (righe) {
                    StampaTotaleElem(3);
                    piano[k] += TotaliElem[3];
                    strutt[k][t] += TotaliElem[3];
                }
            }
        }
        if (TabellaAperta) {
            std::array<std::string, MaxColonne> c{};
            c[0] = "Totali";
            c[3] = "Area [m²]";
            v::Rtf_RigaTabella(c, false, v::clNone);
            double tot = 0;
            for (int k = 0; k <= MaxGeneri; ++k) {
                if (!(piano[k] > 0)) continue;
                c = {};
                c[2] = NomeGenereSolaio(k);
                c[3] = Formatta(3, static_cast<float>(piano[k]));
                v::Rtf_RigaTabella(c, false, v::clNone);
                tot += ValoreStampato(3, static_cast<float>(piano[k]));
            }
            c = {};
            c[2] = "TOTALE";
            c[3] = Formatta(3, static_cast<float>(tot));
            ScriviRigaGrassetto(c, false);
        }
        ChiudiTabella();
    }
    // The structure: every slab kind and floor type with an area.
    RigaTitolo(-1, m);
    std::array<std::string, MaxColonne> c{};
    c[1] = "Tipo Sol";
    c[3] = "Area [m²]";
    v::Rtf_RigaTabella(c, false, v::clNone);
    double tot = 0;
    for (int k = 0; k <= MaxGeneri; ++k) {
        bool primo = true;
        for (int t = 1; t <= MaxTipi; ++t) {
            if (!(strutt[k][t] > 0)) continue;
            c = {};
            if (primo) c[0] = NomeGenereSolaio(k);
            primo = false;
            c[1] = std::to_string(t);
            c[3] = Formatta(3, static_cast<float>(strutt[k][t]));
            v::Rtf_RigaTabella(c, false, v::clNone);
            tot += ValoreStampato(3, static_cast<float>(strutt[k][t]));
        }
    }
    c = {};
    c[2] = "TOTALE";
    c[3] = Formatta(3, static_cast<float>(tot));
    ScriviRigaGrassetto(c, false);
    ChiudiTabella();
    ChiudiDoc(true, true);
}

// ---------------------------------------------------------------------------
// Timber

namespace {

// Clear length of a span (cm): half of each end's connection taken off where
// the span rests on a column or frames into a wall across it; a foundation
// beam keeps its whole length.
double LuceNettaCampata(const checkdata::TCampata& c, char forma)
{
    using namespace checkdata;
    double L = c.Luce;
    if (FormaTipologia(forma) == TFormaTipologia::Fondazione) return L;
    auto appoggio = [](uint8_t n) { return n == NP_PilCa || n == NP_PilM || n == NP_ParOrt; };
    if (appoggio(c.NatPilIn)) L -= c.ConIn / 2;
    if (appoggio(c.NatPilFi)) L -= c.ConFi / 2;
    return L;
}

// Defined with the concrete bill below.
double AreaPoligono(const vantor::TVetPointS& p);
void DeduciAperture(const vantor::TVetPointS& contorno, const vantor::TMatPointS& aperture, double fattore,
                    double spessore, double& vol, double& carp);

} // namespace

void TContabilita::ContabilizzaLegno(const nubrel::TInputMovra& InputMovra)
{
    Protetto([&] { ContabilizzaLegnoCorpo(InputMovra); });
}

void TContabilita::ContabilizzaLegnoCorpo(const nubrel::TInputMovra& m)
{
    using checkdata::TCampata;
    using checkdata::TColonna;
    const int S = m.DatiGenModello.StrutturaDatiGenerali.NumPiani;
    if (!ApriDoc(m, "Contabilità Legno", S, "", false, false, 24)) return;
    NCol = 6;
    LargMM = {15, 26, 45, 22, 10, 22};
    Align = {0, 0, 0, 2, 2, 2};
    Bold = {true, false, false, false, false, false};
    FMTDati = {};
    FMTDati[5] = "%8.3f";
    DatiT = {};
    DatiT[0] = "Elem";
    DatiT[1] = "Tipo Mat";
    DatiT[2] = "Fili";
    DatiT[5] = "Volume [m³]";
    TotaliTot3->fill({});
    const auto& tip = m.EditorTipologie;
    const auto& mat = m.EditorMateriali;
    auto nomeLegno = [&](int k) { return mat.getNomeMateriale(vantor2::TTipoMateriale::Legno, k); };
    auto l2 = [](double cm) { return v::Format("%8.2f", {cm / 100.0}); };
    std::error_code ec;
    using R = checkdata::TFamigliaRecord;
    const auto base = checkdata::NomeFileTmp();
    const bool conCampate = checkdata::RecordVerificheDaLeggere(base, R::Travi, &m);
    const bool conColonne = checkdata::RecordVerificheDaLeggere(base, R::Pilastri, &m);
    std::vector<TCampata> campate;
    std::vector<TColonna> colonne;
    if (conCampate) {
        TCampata::FileApri(false);
        const auto n = TCampata::FileSize();
        for (int64_t i = 0; i < n; ++i) {
            TCampata c;
            c.FileRead(i, true);
            if (c.Mater == checkdata::MatLegno) campate.push_back(c);
        }
        TCampata::FileChiudi();
    }
    if (conColonne) {
        TColonna::FileApri(false);
        const auto n = TColonna::FileSize();
        for (int64_t i = 0; i < n; ++i) {
            TColonna c;
            c.FileRead(i);
            if (c.Mater == checkdata::MatLegno) colonne.push_back(c);
        }
        TColonna::FileChiudi();
    }
    // Timber walls and slabs (cross-laminated panels), read only when their
    // file exists, grouped by panel type.
    std::vector<checkdata::TParete> pareti;
    if (checkdata::RecordVerificheDaLeggere(base, R::Pareti, &m)) {
        checkdata::TParete::FileApri(false);
        const auto n = checkdata::TParete::FileSize();
        for (int64_t i = 0; i < n; ++i) {
            checkdata::TParete p;
            p.FileRead(i);
            if (p.Mater == checkdata::MatLegno && p.Elem.Conta() >= 1) pareti.push_back(std::move(p));
        }
        checkdata::TParete::FileChiudi();
    }
    struct TLastra {
        int piano, maglia;
        float spess;
    };
    std::vector<TLastra> lastre;
    {
        using checkdata::TPLatea;
        for (const auto& r : checkdata::LeggiRecordVerifiche(base, R::Platee, &m)) {
            if (r[TPLatea::Mater] != checkdata::MatLegno) continue;
            int32_t num = 0;
            float sp = 0;
            std::memcpy(&num, r.data() + TPLatea::NumPla, 4);
            std::memcpy(&sp, r.data() + TPLatea::Spess, 4);
            lastre.push_back({r[TPLatea::Piano], num, sp});
        }
    }
    const auto& tipiPannello = m.TipiMuraturaArmata;
    // Panel types total under t + 50, apart from the timber materials.
    constexpr int BasePannelli = 50;
    auto tipoPannello = [&](int t) {
        const int n = std::min(tipiPannello.numTipi(), MaxTotali - 1 - BasePannelli);
        if (t < 1 || t > n) v::LanciaRangeError(t, 1, n);
        return t;
    };
    auto nomePannello = [&](int t) { return tipiPannello.get_tipo(t).Nome; };
    auto tipoMuro = [&](const checkdata::TParete& p) {
        int pp = 0, nn = 0;
        return tipoPannello(m.Muri.getMuroGlob(std::abs(p.Elem.Id[1].Glob), pp, nn).TipoMuraturaArmata);
    };
    auto tipoLastra = [&](const TLastra& l) {
        return tipoPannello(m.SolaiPlatee.getMaglia(l.maglia, l.piano).TipoMuraturaArmata);
    };
    auto materialeSezione = [&](int tipo) {
        const int k = tip.getNumMateriale(tipo);
        if (k < 1 || k > MaxMat) v::LanciaRangeError(k, 1, MaxMat);
        return k;
    };
    // The summaries' rows: the timber materials, then the panel types.
    std::vector<std::pair<int, std::string>> gruppi;
    for (int k = 1; k <= MaxMat; ++k) gruppi.emplace_back(k, nomeLegno(k));
    for (int t = 1; t <= std::min(tipiPannello.numTipi(), MaxTotali - 1 - BasePannelli); ++t)
        gruppi.emplace_back(t + BasePannelli, nomePannello(t));
    for (int s = S; s >= 0; --s) {
        v::progresso().SetValue(S - s);
        v::ElaboraMessaggi();
        PrimoRigo = true;
        TotaliTot2->fill({});
        // One family: rows by timber material in record order, then its TOTALE.
        auto famiglia = [&](const char* nome, const char* colonna3, auto& elementi, auto riga) {
            DatiT[0] = nome;
            DatiT[3] = colonna3;
            DatiT[4] = "TIPO";
            TotaliTot1->fill({});
            PrimoRigo = true;
            for (int k = 1; k <= MaxMat; ++k) {
                StampaMat = true;
                TotaliElem.fill(0);
                for (const auto& e : elementi) {
                    if (static_cast<int>(e.Piano) != s || materialeSezione(e.Tipologia) != k) continue;
                    Dati = {};
                    Dati[1] = StampaMat ? nomeLegno(k) : "";
                    const double vol = riga(e);
                    StampaRiga(m, 0, k, k, s, 5, static_cast<float>(vol), 0, 0);
                }
            }
            StampaTotaleTot1(0, 5);
        };
        famiglia("Travi", "Luce [ml]", campate, [&](const TCampata& c) {
            const auto& t = tip.Tipologia(c.Tipologia);
            const double L = LuceNettaCampata(c, static_cast<char>(t.Forma));
            Dati[2] = std::to_string(c.Ni) + "-" + std::to_string(c.Nf);
            Dati[3] = l2(L);
            Dati[4] = std::to_string(c.Tipologia);
            return tip.getParametri(c.Tipologia)[0] * L / 1e6;
        });
        famiglia("Pilastri", "Altezza [ml]", colonne, [&](const TColonna& c) {
            Dati[2] = std::to_string(c.Filo);
            Dati[3] = l2(c.Luce);
            Dati[4] = std::to_string(c.Tipologia);
            return tip.getParametri(c.Tipologia)[0] * c.Luce / 1e6;
        });
        // Walls and slabs: rows by panel type in record order.
        auto pannelli = [&](const char* nome, const char* colonna3, auto& elementi, auto piano, auto tipo, auto riga) {
            DatiT[0] = nome;
            DatiT[3] = colonna3;
            DatiT[4] = "";
            TotaliTot1->fill({});
            PrimoRigo = true;
            for (int t = 1; t <= tipiPannello.numTipi(); ++t) {
                StampaMat = true;
                TotaliElem.fill(0);
                for (const auto& e : elementi) {
                    if (piano(e) != s || tipo(e) != t) continue;
                    Dati = {};
                    Dati[1] = StampaMat ? nomePannello(t) : "";
                    const double vol = riga(e);
                    StampaRiga(m, 0, t + BasePannelli, t + BasePannelli, s, 5, static_cast<float>(vol), 0, 0);
                }
            }
            StampaTotaleTot1(0, 5);
        };
        pannelli(
            "Pareti", "Luce [ml]", pareti, [](const checkdata::TParete& p) { return int(p.Piano); }, tipoMuro,
            [&](const checkdata::TParete& p) {
                if (p.NewVer)
                    Dati[2] = std::to_string(p.Ni) + "-" + std::to_string(p.Nf);
                else
                    for (int k = 1; k <= p.Elem.Conta() + 1; ++k)
                        Dati[2] += (k > 1 ? "-" : "") + std::to_string(p.Elem.Nodi[static_cast<std::size_t>(k)]);
                Dati[3] = l2(p.Luce);
                double vol = 0, carp = 0;
                for (int k = 1; k <= p.Elem.Conta(); ++k) {
                    int pp = 0, nn = 0;
                    m.Muri.getMuroGlob(std::abs(p.Elem.Id[static_cast<std::size_t>(k)].Glob), pp, nn);
                    const auto contorno = m.Muri.getPoligono2D(nn, pp);
                    vol += AreaPoligono(contorno) * p.Spess / 1e6;
                    // Only the part of an opening inside the piece is cut.
                    DeduciAperture(contorno, m.Muri.getForiIntContorno(nn, pp), 0, p.Spess, vol, carp);
                }
                return vol;
            });
        pannelli(
            "Platee", "Spessore [ml]", lastre, [](const TLastra& l) { return l.piano; }, tipoLastra,
            [&](const TLastra& l) {
                const auto sol = m.SolaiPlatee.getMaglia(l.maglia, l.piano);
                for (int i = 1; i <= sol.NumVertici; ++i)
                    Dati[2] += (i > 1 ? "-" : "") + std::to_string(sol.Vertici[i]);
                Dati[3] = l2(l.spess);
                vantor::TVetPointS pianta;
                for (const auto& q : m.SolaiPlatee.getPoligono3D(l.maglia, l.piano)) pianta.push_back({q.X, q.Y});
                return AreaPoligono(pianta) * l.spess / 1e6;
            });
        if (TabellaAperta) {
            std::array<std::string, MaxColonne> c{};
            c[0] = "Totali";
            c[1] = "Tipo Mat";
            c[5] = "Volume [m³]";
            v::Rtf_RigaTabella(c, false, v::clNone);
            double tot = 0;
            for (const auto& [k, nome] : gruppi) {
                const float x = (*TotaliTot2)[k][5];
                if (!(x > 0)) continue;
                c = {};
                c[1] = nome;
                c[5] = Formatta(5, x);
                v::Rtf_RigaTabella(c, false, v::clNone);
                tot += ValoreStampato(5, x);
            }
            c = {};
            c[4] = "TOTALE";
            c[5] = Formatta(5, static_cast<float>(tot));
            ScriviRigaGrassetto(c, false);
        }
        ChiudiTabella();
    }
    RigaTitolo(-1, m);
    std::array<std::string, MaxColonne> c{};
    c[1] = "Tipo Mat";
    c[5] = "Volume [m³]";
    v::Rtf_RigaTabella(c, false, v::clNone);
    double tot = 0;
    for (const auto& [k, nome] : gruppi) {
        const float x = (*TotaliTot3)[k][5];
        if (!(x > 0)) continue;
        c = {};
        c[1] = nome;
        c[5] = Formatta(5, x);
        v::Rtf_RigaTabella(c, false, v::clNone);
        tot += ValoreStampato(5, x);
    }
    c = {};
    c[4] = "TOTALE";
    c[5] = Formatta(5, static_cast<float>(tot));
    ScriviRigaGrassetto(c, false);
    ChiudiTabella();
    ChiudiDoc(true, true);
}

} // namespace drawings::quantities

// ---------------------------------------------------------------------------
// Concrete, formwork and lean concrete

namespace drawings::quantities {

namespace {

// Formwork of a beam per cm of length (cm): the soffit and the two sides;
// a foundation beam only the sides of its web and footing (its underside on
// the lean concrete). The dimensions as our section types hold them: 'R' b
// D1, h D2; 'T' web D1, whole height D2, flange D3 × D4 on top; 'I' flanges
// D1 × D4, web D3, whole height D2; 'F' web D1 × H2 on a footing D3 + D1 + D2
// wide and H1 high.
double PerimetroCasseraTrave(const vantor2::TSezione& t)
{
    const auto& d = t.D;
    switch (FormaTipologia(t.Forma)) {
    case TFormaTipologia::Rettangolare: return d[1] + 2 * d[2];
    case TFormaTipologia::aT: return d[3] + 2 * d[2];
    case TFormaTipologia::DoppioT: return d[1] + (d[1] - d[3]) + 2 * d[2];
    case TFormaTipologia::Fondazione: return d[2] + d[3] + 2 * (t.H[1] + t.H[2]);
    default: return 0;
    }
}

// Formwork of a column per cm of height: its whole outline.
double PerimetroCasseraPilastro(const vantor2::TSezione& t)
{
    const auto& d = t.D;
    switch (FormaTipologia(t.Forma)) {
    case TFormaTipologia::Rettangolare: return 2 * (d[1] + d[2]);
    case TFormaTipologia::aT: return 2 * (d[3] + d[2]);
    case TFormaTipologia::DoppioT: return 2 * d[1] + 2 * (d[1] - d[3]) + 2 * d[2];
    // A composite column is cast in a D1 x D2 form round its profile (a
    // round one when D2 is 0); a filled tube is its own form.
    case TFormaTipologia::Composta: {
        std::string n;
        for (char c : t.Nome)
            if (!std::isspace(static_cast<unsigned char>(c)))
                n += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        if (n.starts_with("CHS") || n.starts_with("RHS") || n.starts_with("SHS"))
            return 0;
        return d[2] == 0 ? std::numbers::pi * d[1] : 2 * (d[1] + d[2]);
    }
    default: return 0;
    }
}

// The two sides of a beam a floor panel may bear on: the panel on the left
// of the beam's fixed lines taken in their order, and the one on the right.
enum TLatoTravei : int { LatoTraveSinistro = 0, LatoTraveDestro = 1 };

double AreaPoligono(const vantor::TVetPointS& p)
{
    double a = 0;
    for (std::size_t i = 0; i < p.size(); ++i) {
        const auto& u = p[i];
        const auto& w = p[(i + 1) % p.size()];
        a += static_cast<double>(u.X) * w.Y - static_cast<double>(w.X) * u.Y;
    }
    return std::abs(a) / 2;
}

// A polygon as the Boolean operations take it.
vantor::TpoligonoS PoligonoBuffer(const vantor::TVetPointS& v)
{
    vantor::TpoligonoS p;
    p.N = static_cast<int32_t>(v.size());
    for (std::size_t i = 0; i < v.size(); ++i) p.P[static_cast<int>(i)] = v[i];
    return p;
}

double PerimetroPoligono(const vantor::TpoligonoS& p)
{
    double l = 0;
    for (int i = 0; i < p.N; ++i) {
        const auto& a = p.P[i];
        const auto& b = p.P[(i + 1) % p.N];
        l += std::hypot(static_cast<double>(b.X) - a.X, static_cast<double>(b.Y) - a.Y);
    }
    return l;
}

// The openings of an element cut to its outline: the concrete they take
// away, the face or faces they take from the formwork and, where a face is
// cast, their reveals.
void DeduciAperture(const vantor::TVetPointS& contorno, const vantor::TMatPointS& aperture, double fattore,
                    double spessore, double& vol, double& carp)
{
    namespace U = vantor::Ucombinapoligoni;
    const vantor::TVetPoligonoS esterno{PoligonoBuffer(contorno)};
    for (const auto& a : aperture) {
        if (a.size() < 3) continue;
        vantor::TVetPoligonoS parti;
        std::vector<U::TVetEtichette> etichette;
        if (U::CombinaPoligoni({PoligonoBuffer(a)}, esterno, U::OpIntersezione, parti, etichette, 1) != 0) continue;
        for (const auto& q : parti) {
            vantor::TVetPointS v;
            for (int i = 0; i < q.N; ++i) v.push_back(q.P[i]);
            const double O = AreaPoligono(v);
            vol -= spessore * O / 1e6;
            carp -= fattore * O / 1e4;
            if (fattore > 0) carp += spessore * PerimetroPoligono(q) / 1e4;
        }
    }
}

// The precast part of a lattice-girder beam (a section of girder kind 3):
// the suffix of its fixed lines by the girder type's kind (1 " Tbs1", 0
// " Tbs2", 2 " Tbs3"), the precast height (cm), its kind and concrete, and
// whether that height is not cast in place (kinds 1 and 2).
struct TParteRep {
    std::string suffisso;
    double h = 0;
    int tipo = -1, mat = 0;
    bool togliBase = false;
};

TParteRep ParteRep(const nubrel::TInputMovra& m, int tipologia)
{
    TParteRep r;
    const auto& s = m.EditorTipologie.Tipologia(tipologia);
    if (s.TipoAstaREP_BEAM != 3) return r;
    const auto* t = m.DatiGenModello.getTipoREP_BEAM(s.NumTipologiaREP_BEAM);
    if (!t)
        v::LanciaRangeError(s.NumTipologiaREP_BEAM, 1,
                            static_cast<int>(m.DatiGenModello.StrutturaDatiGenerali.TipiREP_BEAM.size()));
    r.tipo = t->Tipo;
    r.suffisso = r.tipo == 1 ? " Tbs1" : r.tipo == 0 ? " Tbs2" : r.tipo == 2 ? " Tbs3" : "";
    r.h = t->AltezzaPrefabbricato / 10.0;
    r.mat = t->NumMatCls;
    r.togliBase = r.tipo == 1 || r.tipo == 2;
    if (r.tipo == 1 && (r.mat < 1 || r.mat > MaxMat)) v::LanciaRangeError(r.mat, 1, MaxMat);
    return r;
}

} // namespace

const char* const NotaContabilitaCls =
    "Travi: volume = area della sezione x luce netta (metà dell'appoggio tolta a ciascun estremo su pilastro o su "
    "parete ortogonale; le travi di fondazione a luce intera); casseri = fondo e fianchi, meno lo spessore dei "
    "solai che poggiano su ciascun lato. Travi REP (Tbs1, Tbs2, Tbs3): la base prefabbricata dei tipi Tbs1 e "
    "Tbs3 è tolta da sezione e fianchi; quella dei Tbs1 è computata in una riga a sé nel suo calcestruzzo. "
    "Pilastri: volume = area x altezza, casseri = perimetro x altezza; pilastri composti acciaio-calcestruzzo: "
    "volume = (D1 x D2 - area del profilo dal catalogo) x altezza, casseri = 2 (D1 + D2) x altezza, il profilo "
    "nel computo dell'acciaio. Plinti: volume = B x L x H, casseri = "
    "2 (B + L) H; il tronco di piramide e il bicchiere (pareti, foro, faccia superiore della base) come li "
    "disegna la tavola del plinto; il magrone di un plinto diretto solo dove il suo record ne ha le misure (le "
    "tipologie di plinto del modello non ne hanno: magrone 0). Non disponibile (dati che il modello non ha): il "
    "magrone delle travi di fondazione, le riduzioni per i carichi di solaio con i loro arretramenti. Pareti: "
    "volume = area del prospetto x spessore, meno le aperture; casseri = le due facce, le testate libere "
    "(altezza della parete a quell'estremo) e le mazzette delle aperture, meno lo spessore dei solai che vi "
    "poggiano. Platee: volume = area x spessore; casseri = il fondo (se non getta su terreno) e i bordi senza "
    "trave né parete.";

void TContabilita::ContabilizzaCls(const nubrel::TInputMovra& InputMovra)
{
    Protetto([&] { ContabilizzaClsCorpo(InputMovra); });
}

void TContabilita::ContabilizzaClsCorpo(const nubrel::TInputMovra& m)
{
    using checkdata::TCampata;
    using checkdata::TColonna;
    namespace P = checkdata::plinto;
    const int S = m.DatiGenModello.StrutturaDatiGenerali.NumPiani;
    if (!ApriDoc(m, "Contabilità Cls", S, "", false, false, 24)) return;
    NCol = 8;
    LargMM = {15, 26, 45, 22, 10, 22, 26, 20};
    Align = {0, 0, 0, 2, 2, 2, 2, 2};
    Bold = {true, false, false, false, false, false, false, false};
    FMTDati = {};
    FMTDati[5] = FMTDati[6] = FMTDati[7] = "%8.3f";
    DatiT = {};
    DatiT[0] = "Elem";
    DatiT[1] = "Tipo Mat";
    DatiT[2] = "Fili";
    DatiT[5] = "Volume [m³]";
    DatiT[6] = "Sup.Carp. [m²]";
    TotaliTot3->fill({});
    const auto& tip = m.EditorTipologie;
    const auto& mat = m.EditorMateriali;
    auto nomeCls = [&](int k) { return mat.getNomeMateriale(vantor2::TTipoMateriale::Cls, k); };
    auto l2 = [](double cm) { return v::Format("%8.2f", {cm / 100.0}); };
    // Only records valid for this model and calculation are billed: a
    // family found damaged, foreign or stale stops the bill with its reason.
    using R = checkdata::TFamigliaRecord;
    const auto base = checkdata::NomeFileTmp();
    auto esiste = [&](R f) { return checkdata::RecordVerificheDaLeggere(base, f, &m); };
    auto materialeSezione = [&](int tipo) {
        const int k = tip.getNumMateriale(tipo);
        if (k < 1 || k > MaxMat) v::LanciaRangeError(k, 1, MaxMat);
        return k;
    };
    std::set<int> compostiSenzaProfilo;
    std::vector<TCampata> campate;
    std::vector<TColonna> colonne;
    if (esiste(R::Travi)) {
        TCampata::FileApri(false);
        const auto n = TCampata::FileSize();
        for (int64_t i = 0; i < n; ++i) {
            TCampata c;
            c.FileRead(i, true);
            if (c.Mater == checkdata::MatCA && c.EsitoVerifica == checkdata::EV_OK) campate.push_back(c);
        }
        TCampata::FileChiudi();
    }
    if (esiste(R::Pilastri)) {
        TColonna::FileApri(false);
        const auto n = TColonna::FileSize();
        for (int64_t i = 0; i < n; ++i) {
            TColonna c;
            c.FileRead(i);
            if (c.Mater == checkdata::MatCA && c.EsitoVerifica == checkdata::EV_OK) colonne.push_back(c);
        }
        TColonna::FileChiudi();
    }
    std::vector<checkdata::TParete> pareti;
    if (esiste(R::Pareti)) {
        checkdata::TParete::FileApri(false);
        const auto n = checkdata::TParete::FileSize();
        for (int64_t i = 0; i < n; ++i) {
            checkdata::TParete p;
            p.FileRead(i);
            if (p.Mater == checkdata::MatCA && p.EsitoVerifica == checkdata::EV_OK && p.Elem.Conta() >= 1)
                pareti.push_back(std::move(p));
        }
        checkdata::TParete::FileChiudi();
    }
    struct TPlateaCls {
        int piano, maglia;
        float spess;
    };
    std::vector<TPlateaCls> platee;
    {
        using checkdata::TPLatea;
        for (const auto& r : checkdata::LeggiRecordVerifiche(base, R::Platee, &m)) {
            if (r[TPLatea::EsitoVerifica] != checkdata::EV_OK || r[TPLatea::Mater] != checkdata::MatCA) continue;
            int32_t num = 0;
            float sp = 0;
            std::memcpy(&num, r.data() + TPLatea::NumPla, 4);
            std::memcpy(&sp, r.data() + TPLatea::Spess, 4);
            platee.push_back({r[TPLatea::Piano], num, sp});
        }
    }
    struct TPlintoCls {
        int piano, filo, tipo, genere;
        drawings::fondazioni::DatiDisegnoPlinto disegno;
    };
    std::vector<TPlintoCls> plinti;
    {
        const auto rec = checkdata::LeggiRecordVerifiche(base, R::Plinti, &m);
        std::vector<uint8_t> r;
        auto i32 = [&](std::size_t o) {
            int32_t x;
            std::memcpy(&x, r.data() + o, 4);
            return x;
        };
        for (int n = 1; n <= static_cast<int>(rec.size()); ++n) {
            r = rec[static_cast<std::size_t>(n - 1)];
            // A single pile is billed with the piles.
            if (r[P::Esito] != checkdata::EV_OK || i32(15) == 13) continue;
            plinti.push_back({r[1], i32(2), drawings::fondazioni::TipologiaRecordPlinto(r), i32(15),
                              drawings::fondazioni::LeggiDatiDisegnoPlinto(r, n, {})});
        }
    }
    const auto& maglie = m.SolaiMaglie;
    for (int s = S; s >= 0; --s) {
        v::progresso().SetValue(S - s);
        v::ElaboraMessaggi();
        PrimoRigo = true;
        TotaliTot2->fill({});
        // One family: rows by concrete in record order, then its TOTALE.
        // `seconda(e, k, proprio, vol)` may add a second row of an element
        // under concrete k (the precast part of a lattice beam): it fills
        // the text cells and the volume and says whether there is one.
        auto famiglia = [&](const char* nome, const char* colonna3, const char* colonna4, const char* colonna7,
                            auto& elementi, auto piano, auto materiale, auto riga, auto seconda) {
            DatiT[0] = nome;
            DatiT[3] = colonna3;
            DatiT[4] = colonna4;
            DatiT[7] = colonna7;
            TotaliTot1->fill({});
            PrimoRigo = true;
            for (int k = 1; k <= MaxMat; ++k) {
                StampaMat = true;
                TotaliElem.fill(0);
                for (const auto& e : elementi) {
                    if (piano(e) != s) continue;
                    const bool proprio = materiale(e) == k;
                    if (proprio) {
                        Dati = {};
                        Dati[1] = StampaMat ? nomeCls(k) : "";
                        double vol = 0, carp = 0, magro = 0;
                        riga(e, vol, carp, magro);
                        StampaRiga(m, 0, k, k, s, 5, static_cast<float>(vol), static_cast<float>(carp),
                                   static_cast<float>(magro));
                    }
                    double vol = 0;
                    Dati = {};
                    if (seconda(e, k, proprio, vol)) StampaRiga(m, 0, k, k, s, 5, static_cast<float>(vol), 0, 0);
                }
            }
            StampaTotaleTot1(0, 5);
        };
        auto nessuna = [](const auto&, int, bool, double&) { return false; };
        famiglia(
            "Travi", "Luce [ml]", "TIPO", "Magro [m³]", campate, [](const TCampata& c) { return int(c.Piano); },
            [&](const TCampata& c) { return materialeSezione(c.Tipologia); },
            [&](const TCampata& c, double& vol, double& carp, double&) {
                const auto& t = tip.Tipologia(c.Tipologia);
                const double L = LuceNettaCampata(c, static_cast<char>(t.Forma));
                const TParteRep rep = ParteRep(m, c.Tipologia);
                Dati[2] = std::to_string(c.Ni) + "-" + std::to_string(c.Nf) + rep.suffisso;
                Dati[3] = l2(L);
                Dati[4] = std::to_string(c.Tipologia);
                // A precast base (kinds 1 and 2) is not cast in place: its
                // height comes off the section and off both formed sides.
                double A = tip.getParametri(c.Tipologia)[0], P = PerimetroCasseraTrave(t);
                if (rep.togliBase) {
                    A -= rep.h * t.D[1];
                    if (P > 0) P -= 2 * rep.h;
                }
                vol = A * L / 1e6;
                carp = P * L / 1e4;
                // The sides under a slab are cast against the slab's own
                // formwork: its thickness comes off each side it bears on,
                // over the formed (clear) length: each member's share of the
                // axis length scaled to it.
                double asse = 0;
                for (int k = 1; k <= c.Aste.Conta(); ++k)
                    asse += c.Aste.Luci[k];
                const double netta = asse > 0 ? L / asse : 0.0;
                if (s <= maglie.numPiani())
                    for (int k = 1; k <= c.Aste.Conta(); ++k) {
                        const int glob = c.Aste.Id[k].Glob;
                        if (glob < 1) continue;
                        const auto a = m.GestioneAste.getAstaGlob(glob);
                        for (const TLatoTravei lato : {LatoTraveSinistro, LatoTraveDestro}) {
                            const int n = maglie.getNumMagliaFF(a.Filo1, a.Filo2, s, lato);
                            if (n > 0) carp -= maglie.getSpessore(n, s) * c.Aste.Luci[k] * netta / 1e4;
                        }
                    }
            },
            // The precast base of a kind-1 lattice beam, billed under its own
            // concrete: right under its beam when the concrete is the same.
            [&](const TCampata& c, int k, bool proprio, double& vol) {
                const TParteRep rep = ParteRep(m, c.Tipologia);
                if (rep.tipo != 1 || rep.mat != k) return false;
                const auto& t = tip.Tipologia(c.Tipologia);
                const double L = LuceNettaCampata(c, static_cast<char>(t.Forma));
                if (!proprio) {
                    Dati[1] = StampaMat ? nomeCls(k) : "";
                    Dati[2] = std::to_string(c.Ni) + "-" + std::to_string(c.Nf) + rep.suffisso;
                    Dati[3] = l2(L);
                    Dati[4] = std::to_string(c.Tipologia);
                }
                vol = rep.h * t.D[1] * L / 1e6;
                return true;
            });
        famiglia(
            "Pilastri", "Altezza [ml]", "TIPO", "", colonne, [](const TColonna& c) { return int(c.Piano); },
            [&](const TColonna& c) { return materialeSezione(c.Tipologia); },
            [&](const TColonna& c, double& vol, double& carp, double&) {
                const auto& t = tip.Tipologia(c.Tipologia);
                Dati[2] = std::to_string(c.Filo);
                Dati[3] = l2(c.Luce);
                Dati[4] = std::to_string(c.Tipologia);
                double A = tip.getParametri(c.Tipologia)[0];
                if (FormaTipologia(t.Forma) == TFormaTipologia::Composta) {
                    // The outer concrete D1 x D2 less the encased profile
                    // (its steel is in the structural steel bill); a profile
                    // outside the catalogue leaves the gross outline, named
                    // in a note.
                    A = t.D[2] == 0 ? std::numbers::pi * t.D[1] * t.D[1] / 4 : static_cast<double>(t.D[1]) * t.D[2];
                    if (const auto ap = AreaProfiloCatalogo(t.Nome))
                        A -= *ap;
                    else
                        compostiSenzaProfilo.insert(c.Tipologia);
                }
                vol = A * c.Luce / 1e6;
                carp = PerimetroCasseraPilastro(t) * c.Luce / 1e4;
            },
            nessuna);
        famiglia(
            "Pareti", "Luce [ml]", "", "", pareti, [](const checkdata::TParete& p) { return int(p.Piano); },
            [&](const checkdata::TParete& p) {
                int pp = 0, nn = 0;
                const int k = m.Muri.getMuroGlob(std::abs(p.Elem.Id[1].Glob), pp, nn).NumMateriale;
                if (k < 1 || k > MaxMat) v::LanciaRangeError(k, 1, MaxMat);
                return k;
            },
            [&](const checkdata::TParete& p, double& vol, double& carp, double&) {
                if (p.NewVer)
                    Dati[2] = std::to_string(p.Ni) + "-" + std::to_string(p.Nf);
                else
                    for (int k = 1; k <= p.Elem.Conta() + 1; ++k)
                        Dati[2] += (k > 1 ? "-" : "") + std::to_string(p.Elem.Nodi[static_cast<std::size_t>(k)]);
                Dati[3] = l2(p.Luce);
                const int n = p.Elem.Conta();
                // An end is free where neither a column nor another wall of
                // the storey meets it (a closed core has none).
                auto libera = [&](int filo) {
                    if (filo < 1)
                        return true;
                    if (filo <= m.FiliFissi.numFili() && m.Pilastri.getPilastro(filo, s).Sezione > 0)
                        return false;
                    int muri = 0;
                    for (int q = 1; q <= m.Muri.numElementi(s); ++q) {
                        const auto w = m.Muri.getMuro(q, s);
                        muri += w.Filo1 == filo || w.Filo2 == filo;
                    }
                    return muri <= 1;
                };
                const int fIni = p.NewVer ? p.Ni : p.Elem.Nodi[1];
                const int fFin = p.NewVer ? p.Nf : p.Elem.Nodi[static_cast<std::size_t>(n) + 1];
                for (int k = 1; k <= n; ++k) {
                    int pp = 0, nn = 0;
                    const auto w = m.Muri.getMuroGlob(std::abs(p.Elem.Id[static_cast<std::size_t>(k)].Glob), pp, nn);
                    const auto contorno = m.Muri.getPoligono2D(nn, pp);
                    const double E = AreaPoligono(contorno);
                    vol += E * p.Spess / 1e6;
                    carp += 2 * E / 1e4;
                    // A free end is cast against a stop-end as high as the
                    // wall there (the first piece's start, the last one's end).
                    if (k == 1 && p.ConIn == 0 && libera(fIni)) carp += (w.Altezza + w.DeltaZIni) * p.Spess / 1e4;
                    if (k == n && p.ConFi == 0 && libera(fFin)) carp += (w.Altezza + w.DeltaZFin) * p.Spess / 1e4;
                    DeduciAperture(contorno, m.Muri.getForiIntContorno(nn, pp), 2, p.Spess, vol, carp);
                }
                // The slabs bearing on the wall are cast on their own formwork.
                if (m.Travi.getNumTraveFF(p.Ni, p.Nf, s) == 0 && s <= maglie.numPiani())
                    for (const TLatoTravei lato : {LatoTraveSinistro, LatoTraveDestro}) {
                        const int q = maglie.getNumMagliaFF(p.Ni, p.Nf, s, lato);
                        if (q > 0) carp -= maglie.getSpessore(q, s) * p.Luce / 1e4;
                    }
            },
            nessuna);
        famiglia(
            "Platee", "Spessore [ml]", "", "", platee, [](const TPlateaCls& p) { return p.piano; },
            [&](const TPlateaCls& p) {
                const int k = m.SolaiPlatee.getMaglia(p.maglia, p.piano).NumMateriale;
                if (k < 1 || k > MaxMat) v::LanciaRangeError(k, 1, MaxMat);
                return k;
            },
            [&](const TPlateaCls& p, double& vol, double& carp, double&) {
                const auto& lastre = m.SolaiPlatee;
                const auto sol = lastre.getMaglia(p.maglia, p.piano);
                for (int i = 1; i <= sol.NumVertici; ++i)
                    Dati[2] += (i > 1 ? "-" : "") + std::to_string(sol.Vertici[i]);
                Dati[3] = l2(p.spess);
                vantor::TVetPointS pianta;
                for (const auto& q : lastre.getPoligono3D(p.maglia, p.piano)) pianta.push_back({q.X, q.Y});
                const double R = AreaPoligono(pianta);
                vol = R * p.spess / 1e6;
                // A foundation raft or a slab on the ground is cast on the soil.
                carp = sol.SuTerreno != 0 || sol.PlateaFondazione != 0 ? 0 : R / 1e4;
                for (int i = 1; i <= sol.NumVertici; ++i) {
                    const int f1 = sol.Vertici[i], f2 = sol.Vertici[i % sol.NumVertici + 1];
                    if (m.Travi.getNumTraveFF(f1, f2, p.piano) != 0 || m.Muri.getNumMuroFF(f1, f2, p.piano) != 0)
                        continue;
                    const auto a = m.FiliFissi.getFilo(f1), b = m.FiliFissi.getFilo(f2);
                    carp += sol.Spessore * std::hypot(b.X - a.X, b.Y - a.Y) / 1e4;
                }
            },
            nessuna);
        famiglia(
            "Plinti", "", "TIPO", "Magro [m³]", plinti, [](const TPlintoCls& p) { return p.piano; },
            [&](const TPlintoCls& p) {
                const int k = m.EditorTipologiePlinti.getTipo(p.tipo).NumMatCls;
                if (k < 1 || k > MaxMat) v::LanciaRangeError(k, 1, MaxMat);
                return k;
            },
            [&](const TPlintoCls& p, double& vol, double& carp, double& magro) {
                const auto& t = m.EditorTipologiePlinti.getTipo(p.tipo);
                Dati[2] = std::to_string(p.filo);
                Dati[4] = std::to_string(p.tipo);
                const double B = t.B, L = t.L, H = t.H;
                vol = B * L * H / 1e6;
                carp = 2 * (B + L) * H / 1e4;
                // What stands on the base and lies under it, as the plinth's
                // sheet draws it from the same record.
                const auto& d = p.disegno;
                double tetto = B * L; // the base's top face
                if (p.genere == 11 && d.Ht_Hb > 0 && d.Ax_R > 0 && d.Ay_Rp > 0) {
                    // The frustum up to the top face Ax x Ay, centred: its
                    // volume h/3 (A1 + A2 + sqrt(A1 A2)), its four sloped
                    // faces trapezia of the two sides and their slant height.
                    const double hp = d.Ht_Hb, a = d.Ax_R, b = d.Ay_Rp, A1 = B * L, A2 = a * b;
                    vol += hp / 3 * (A1 + A2 + std::sqrt(A1 * A2)) / 1e6;
                    carp += ((B + a) * std::hypot((L - b) / 2, hp) + (L + b) * std::hypot((B - a) / 2, hp)) / 1e4;
                    tetto = A2;
                }
                if (d.Bicchiere != 0 && d.Ax_R_Aus > 0 && d.Ay_Rp_Aus > 0 && d.Ht_Hb_Aus > 0) {
                    // The socket: walls S thick round a hole X - 2S by
                    // Y - 2S, Hs high; formed outside and inside, the base's
                    // top face round it and the hole's bottom.
                    const double X = d.Ax_R_Aus, Y = d.Ay_Rp_Aus, S = d.S, Hs = d.Ht_Hb_Aus, xi = X - 2 * S,
                                 yi = Y - 2 * S;
                    if (!(xi > 0 && yi > 0))
                        throw vantor::EMovra("Plinto al filo " + std::to_string(p.filo) + ": le pareti del bicchiere (" +
                                             std::to_string(d.S) + " cm) non lasciano il foro per il pilastro");
                    vol += Hs * (X * Y - xi * yi) / 1e6;
                    carp += (tetto - X * Y + Hs * 2 * (X + Y) + xi * yi + Hs * 2 * (xi + yi)) / 1e4;
                }
                // The lean-concrete pad of a direct footing.
                if ((p.genere == 11 || p.genere == 12) && d.Hs > 0 && d.Cx > 0 && d.Cy > 0)
                    magro = static_cast<double>(d.Cx) * d.Cy * d.Hs / 1e6;
            },
            nessuna);
        if (TabellaAperta) {
            std::array<std::string, MaxColonne> c{};
            c[0] = "Totali";
            c[1] = "Tipo Mat";
            c[5] = "Volume [m³]";
            c[6] = "Sup.Carp. [m²]";
            c[7] = "Magro [m³]";
            v::Rtf_RigaTabella(c, false, v::clNone);
            std::array<double, 3> tot{};
            for (int k = 1; k <= MaxMat; ++k) {
                const auto& x = (*TotaliTot2)[k];
                if (!(x[5] > 0 || x[6] > 0 || x[7] > 0)) continue;
                c = {};
                c[1] = nomeCls(k);
                for (int i = 0; i < 3; ++i) {
                    if (i < 2 || x[7] != 0) c[5 + i] = Formatta(5 + i, x[5 + i]);
                    tot[i] += ValoreStampato(5 + i, x[5 + i]);
                }
                v::Rtf_RigaTabella(c, false, v::clNone);
            }
            c = {};
            c[4] = "TOTALE";
            for (int i = 0; i < 3; ++i)
                if (i < 2 || tot[2] != 0) c[5 + i] = Formatta(5 + i, static_cast<float>(tot[i]));
            ScriviRigaGrassetto(c, false);
        }
        ChiudiTabella();
    }
    RigaTitolo(-1, m);
    std::array<std::string, MaxColonne> c{};
    c[1] = "Tipo Mat";
    c[5] = "Volume [m³]";
    c[6] = "Sup.Carp. [m²]";
    c[7] = "Magro [m³]";
    v::Rtf_RigaTabella(c, false, v::clNone);
    std::array<double, 3> tot{};
    // Every concrete of the model, also those with nothing billed.
    for (int k = 1; k <= MaxMat; ++k) {
        if (nomeCls(k).empty()) continue;
        const auto& x = (*TotaliTot3)[k];
        c = {};
        c[1] = nomeCls(k);
        for (int i = 0; i < 3; ++i) {
            if (i < 2 || x[7] != 0) c[5 + i] = Formatta(5 + i, x[5 + i]);
            tot[i] += ValoreStampato(5 + i, x[5 + i]);
        }
        v::Rtf_RigaTabella(c, false, v::clNone);
    }
    c = {};
    c[4] = "TOTALE";
    for (int i = 0; i < 3; ++i) c[5 + i] = Formatta(5 + i, static_cast<float>(tot[i]));
    ScriviRigaGrassetto(c, false);
    ChiudiTabella();
    if (!compostiSenzaProfilo.empty()) {
        std::string elenco;
        for (int q : compostiSenzaProfilo)
            elenco += (elenco.empty() ? "" : ", ") + std::to_string(q) + " (\"" + tip.Tipologia(q).Nome + "\")";
        StampaNota("Pilastri composti con profilo non nel catalogo dei profili (tipologie " + elenco +
                   "): volume lordo D1 x D2, il profilo non è dedotto.");
    }
    StampaNota(NotaContabilitaCls);
    ChiudiDoc(true, true);
}

} // namespace drawings::quantities

// ---------------------------------------------------------------------------
// Structural steel

namespace drawings::quantities {

namespace {

std::string ChiaveProfilo(const std::string& s)
{
    std::string o;
    for (char c : s)
        if (!std::isspace(static_cast<unsigned char>(c))) o += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return o;
}

} // namespace

namespace {

// A figure of a profile from the steel-profile catalogue, by its column.
std::optional<double> ValoreProfiloCatalogo(const std::string& designazione, const char* colonna, const char* cosa)
{
    static const char* const file[] = {"steel_profiles_I.csv", "steel_profiles_U.csv", "steel_profiles_L.csv",
                                       "steel_profiles_CHS.csv", "steel_profiles_RHS.csv"};
    const std::string chiave = ChiaveProfilo(designazione);
    if (chiave.empty()) return std::nullopt;
    for (const char* nome : file) {
        std::ifstream in(vantor::FileDatiRiferimento(nome));
        if (!in) throw vantor::EErroreIO(std::string("Impossibile aprire il catalogo dei profili ") + nome);
        std::string riga;
        std::getline(in, riga);
        auto celle = [](const std::string& r) {
            std::vector<std::string> c;
            std::stringstream ss(r);
            for (std::string t; std::getline(ss, t, ',');) c.push_back(vantor::Rifila(t));
            return c;
        };
        const auto testa = celle(riga);
        const auto it = std::find(testa.begin(), testa.end(), colonna);
        if (testa.empty() || it == testa.end())
            throw vantor::EMovra(std::string("Catalogo dei profili ") + nome + " senza la colonna " + colonna);
        const auto col = static_cast<std::size_t>(it - testa.begin());
        while (std::getline(in, riga)) {
            const auto c = celle(riga);
            if (c.size() <= col || ChiaveProfilo(c[0]) != chiave) continue;
            double g = 0;
            if (!v::TryStrToFloat(c[col], g) || !(g > 0))
                throw vantor::EMovra(std::string("Catalogo dei profili ") + nome + ": " + cosa + " del profilo " +
                                     c[0] + " non valido (\"" + c[col] + "\")");
            return g;
        }
    }
    return std::nullopt;
}

} // namespace

std::optional<double> PesoProfiloCatalogo(const std::string& designazione)
{
    return ValoreProfiloCatalogo(designazione, "G_kg_m", "peso");
}

std::optional<double> AreaProfiloCatalogo(const std::string& designazione)
{
    return ValoreProfiloCatalogo(designazione, "A_cm2", "area");
}

const char* const NotaUnioniDiForzaAcciaio =
    "Il progetto contiene le unioni di forza progettate (file \".UnioniDiForza\"): piastre, bulloni, tirafondi e "
    "saldature delle unioni non sono compresi in questo computo e vanno computati a parte.";
const char* const NotaContabilitaAcciaio =
    "Travi e pilastri in acciaio e pilastri composti acciaio-calcestruzzo: luce netta dell'asta verificata; peso "
    "unitario dal catalogo dei profili (massa lineare G in kg/m; doppio per due profili "
    "accoppiati) per il profilo che la tipologia nomina. Una tipologia il cui profilo non è nel catalogo ha "
    "peso \"n.d.\": le sue aste sono elencate con la luce e il loro peso non entra nei totali.";

void TContabilita::ContabilizzaAcciaio(const nubrel::TInputMovra& InputMovra)
{
    Protetto([&] { ContabilizzaAcciaioCorpo(InputMovra); });
}

void TContabilita::ContabilizzaAcciaioCorpo(const nubrel::TInputMovra& m)
{
    using checkdata::TCampata;
    using checkdata::TColonna;
    const int S = m.DatiGenModello.StrutturaDatiGenerali.NumPiani;
    if (!ApriDoc(m, "Acciaio", S, "", true, false, 24)) return;
    NCol = 7;
    LargMM = {15, 45, 50, 45, 28, 26, 20};
    Align = {0, 0, 0, 0, 2, 2, 2};
    Bold = {true, false, false, false, false, false, false};
    FMTDati = {};
    FMTDati[4] = FMTDati[5] = FMTDati[6] = "%8.1f";
    const std::array<std::string, 7> intest = {"Elem", "TIPO", "Fili Fissi (A=Nodo aggiunto)", "Nodi",
                                               "Peso Un.[kg/m]", "Luce Netta [cm]", "Peso [kg]"};
    DatiT = {};
    for (int i = 0; i < 7; ++i) DatiT[i] = intest[static_cast<std::size_t>(i)];
    const auto& tip = m.EditorTipologie;
    const int nTip = tip.numTipologie();
    // The unit weight of each section type (kg/m), none when its profile
    // is not in the catalogue.
    std::vector<std::optional<double>> peso(static_cast<std::size_t>(nTip) + 1);
    std::vector<bool> letto(static_cast<std::size_t>(nTip) + 1);
    auto pesoTipo = [&](int q) -> std::optional<double> {
        if (q < 1 || q > nTip) v::LanciaRangeError(q, 1, nTip);
        const auto i = static_cast<std::size_t>(q);
        if (!letto[i]) {
            const auto& t = tip.Tipologia(q);
            auto g = PesoProfiloCatalogo(t.Nome);
            if (g && FormaTipologia(t.Forma) == TFormaTipologia::Profilato && t.D[7] != 0) *g *= 2;
            peso[i] = g;
            letto[i] = true;
        }
        return peso[i];
    };
    auto etichetta = [&](int q) { return std::to_string(q) + " (" + tip.Tipologia(q).Nome + ")"; };
    const int nFili = m.FiliFissi.numFili();
    auto filo = [&](int f) { return f > nFili ? std::string("A") : std::to_string(f); };
    auto nodo = [&](int piano, int f) {
        if (piano < 0 || piano > nubrel::MaxPiani || f < 1 || f > m.GestioneNodi.numElementi(piano)) return std::string();
        return std::to_string(m.GestioneNodi.getIdGlobale(piano, f));
    };
    struct TAsta {
        int piano, tipo;
        float luce;
        std::string fili, nodi;
    };
    std::vector<TAsta> travi, pilastri;
    {
        std::error_code ec;
        if (checkdata::RecordVerificheDaLeggere(checkdata::NomeFileTmp(), checkdata::TFamigliaRecord::Travi, &m)) {
            TCampata::FileApri(false);
            const auto n = TCampata::FileSize();
            for (int64_t i = 0; i < n; ++i) {
                TCampata c;
                c.FileRead(i, true);
                if (c.Mater != checkdata::MatAcciaio) continue;
                const std::string nn = nodo(c.PNi, c.Ni), nf = nodo(c.PNf, c.Nf);
                travi.push_back({c.Piano, c.Tipologia, c.Luce, filo(c.Ni) + "-" + filo(c.Nf),
                                 nn.empty() || nf.empty() ? std::string() : nn + "-" + nf});
            }
            TCampata::FileChiudi();
        }
        if (checkdata::RecordVerificheDaLeggere(checkdata::NomeFileTmp(), checkdata::TFamigliaRecord::Pilastri, &m)) {
            TColonna::FileApri(false);
            const auto n = TColonna::FileSize();
            for (int64_t i = 0; i < n; ++i) {
                TColonna c;
                c.FileRead(i);
                if (!(c.Mater == checkdata::MatAcciaio || (c.Mater == checkdata::MatCA && c.Mat_CA.SezComp))) continue;
                const std::string nt = nodo(c.PNt, c.Nt), np = nodo(c.PNp, c.Np);
                pilastri.push_back({c.Piano, c.Tipologia, c.Luce, filo(c.Nt) + "-" + filo(c.Np),
                                    nt.empty() || np.empty() ? std::string() : nt + "-" + np});
            }
            TColonna::FileChiudi();
        }
    }
    const std::size_t NT = static_cast<std::size_t>(nTip) + 1;
    std::vector<double> lungS(NT), pesoS(NT);
    std::vector<bool> senzaPeso(NT);
    auto cellePeso = [&](int q) {
        const auto g = pesoTipo(q);
        Dati[4] = g ? Formatta(4, static_cast<float>(*g)) : "n.d.";
        if (!g) {
            senzaPeso[static_cast<std::size_t>(q)] = true;
            Dati[6] = "n.d.";
        }
        return g;
    };
    // A row of lengths and weights: the weight cell "n.d." without a unit weight.
    auto riga = [&](int k, float luce, const std::optional<double>& g) {
        if (g)
            StampaRiga(m, 0, 0, 0, k, 5, luce, static_cast<float>(luce / 100.0 * *g), 0);
        else
            StampaRiga(m, std::vector<int>{}, k, 5, std::vector<float>{luce});
    };
    for (int s = S; s >= 0; --s) {
        v::progresso().SetValue(S - s);
        v::ElaboraMessaggi();
        std::vector<double> lungP(NT), pesoP(NT);
        for (const auto& [nome, aste] : {std::pair<const char*, const std::vector<TAsta>*>{"Travi", &travi},
                                         {"Pilastri", &pilastri}}) {
            PrimoRigo = true;
            DatiT[0] = nome;
            for (int q = 1; q <= nTip; ++q) {
                StampaMat = true;
                TotaliElem.fill(0);
                bool righe = false;
                for (const auto& a : *aste) {
                    if (a.piano != s || a.tipo != q) continue;
                    Dati = {};
                    Dati[1] = StampaMat ? etichetta(q) : "";
                    Dati[2] = a.fili;
                    Dati[3] = a.nodi;
                    const auto g = cellePeso(q);
                    riga(s, a.luce, g);
                    righe = true;
                }
                if (!righe) continue;
                StampaTotaleElem(5);
                lungP[static_cast<std::size_t>(q)] += TotaliElem[5];
                pesoP[static_cast<std::size_t>(q)] += TotaliElem[6];
            }
        }
        PrimoRigo = true;
        DatiT[0] = "Totali";
        TotaliElem.fill(0);
        for (int q = 1; q <= nTip; ++q) {
            const auto i = static_cast<std::size_t>(q);
            if (!(lungP[i] > 0)) continue;
            Dati = {};
            Dati[1] = etichetta(q);
            const auto g = cellePeso(q);
            if (g)
                StampaRiga(m, 0, 0, 0, s, 5, static_cast<float>(lungP[i]), static_cast<float>(pesoP[i]), 0);
            else
                StampaRiga(m, std::vector<int>{}, s, 5, std::vector<float>{static_cast<float>(lungP[i])});
            lungS[i] += ValoreStampato(5, static_cast<float>(lungP[i]));
            pesoS[i] += ValoreStampato(6, static_cast<float>(pesoP[i]));
        }
        StampaTotaleElem(5);
        ChiudiTabella();
    }
    PrimoRigo = true;
    DatiT[0] = "";
    DatiT[2] = "";
    TotaliElem.fill(0);
    for (int q = 1; q <= nTip; ++q) {
        const auto i = static_cast<std::size_t>(q);
        if (!(lungS[i] > 0)) continue;
        Dati = {};
        Dati[1] = etichetta(q);
        const auto g = cellePeso(q);
        if (g)
            StampaRiga(m, 0, 0, 0, -1, 5, static_cast<float>(lungS[i]), static_cast<float>(pesoS[i]), 0);
        else
            StampaRiga(m, std::vector<int>{}, -1, 5, std::vector<float>{static_cast<float>(lungS[i])});
    }
    StampaTotaleElem(5);
    ChiudiTabella();
    std::string mancanti;
    for (int q = 1; q <= nTip; ++q)
        if (senzaPeso[static_cast<std::size_t>(q)])
            mancanti += (mancanti.empty() ? "" : ", ") + std::to_string(q) + " (\"" + tip.Tipologia(q).Nome + "\")";
    if (!mancanti.empty())
        StampaNota("Peso non disponibile (profilo non nel catalogo dei profili): tipologie " + mancanti +
                   "; le loro aste non sono pesate e i totali dei pesi non le comprendono.");
    // The joints designed by the steel-joint designer are not members of
    // the model: a reader pricing the steel must know they are left out.
    {
        std::error_code ec;
        if (std::filesystem::is_regular_file(checkdata::NomeFileLavoro(".UnioniDiForza"), ec))
            StampaNota(NotaUnioniDiForzaAcciaio);
    }
    StampaNota(NotaContabilitaAcciaio);
    ChiudiDoc(true, true);
}

// Our model's lattice-girder steel is billed with the reinforcing steel of
// the schedule; this bill has nothing of its own to write.
void TContabilita::ContabilizzaFerriTbs(const nubrel::TInputMovra&) {}

} // namespace drawings::quantities
