#include "drawings/quantities/UContabilita.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <numbers>

#include "checkdata/UDistintaFerri.h"
#include "checkdata/UStruttureDatiVerifiche.h"
#include "drawings/fondazioni/UDisegnoPlinti.h"
#include "platform/nubrel/Inputmovra.h"
#include "platform/vantor/Controlli.h"
#include "platform/vantor/Formato.h"
#include "platform/vantor/Progresso.h"
#include "platform/vantor/Rtfdoc.h"
#include "platform/vantor/Sistemaoperativo.h"

namespace drawings::quantities {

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
    for (int i = 0; i < MaxColonne; ++i) largTwipDiretta_[i] = MmInTwip(LargColMM[i]);
    alignDiretta_ = AligCol;
    boldDiretta_ = BoldCol;
    v::Rtf_ApriTabella(FlagBordi, TabAlign, NumCol, largTwipDiretta_, alignDiretta_, boldDiretta_, "Times New Roman",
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
    TabellaAperta = true;
    for (int i = 0; i < MaxColonne; ++i) largTwip_[i] = MmInTwip(LargMM[i]);
    align_ = Align;
    bold_ = Bold;
    if (NCol < 1 || NCol > MaxColonne) v::LanciaRangeError(NCol, 1, MaxColonne);
    v::Rtf_ApriTabella(true, 1, NCol, largTwip_, align_, bold_, "Times New Roman", v::clWhite);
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

// Weight of l m of bars of d mm: cross-section [m²] × length × 7850 kg/m³.
double PesoFerri(int d, double l) { return (d / 2000.0) * (d / 2000.0) * std::numbers::pi * l * 7850.0; }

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
void PerOgniPlintoVerificato(const nubrel::TInputMovra& m, const std::filesystem::path& file, int s, F&& f)
{
    namespace P = checkdata::plinto;
    std::ifstream in(file, std::ios::binary);
    std::vector<uint8_t> r(P::Dimensione);
    // No drawing file: the sheets are drawn only for their lengths.
    drawings::fondazioni::TModExpDxfReader w;
    for (int n = 1; in.read(reinterpret_cast<char*>(r.data()), static_cast<std::streamsize>(r.size())); ++n) {
        if (r[1] != s || r[P::Esito] != 1) continue;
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
    DatiT[4] = "Peso [daN]";

    const auto fileDistinta = checkdata::NomeFileLavoro(".DistintaFerri");
    const auto filePlinti = checkdata::NomeFileLavoro(".Plinti");
    std::error_code ec;
    const bool conDistinta = std::filesystem::is_regular_file(fileDistinta, ec);
    const bool conPlinti = std::filesystem::is_regular_file(filePlinti, ec);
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
    auto scriviGruppo = [&](int s, bool conTelaio) {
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
    auto scriviRiepilogo = [&](int k, const TMatrice& L, const TMatrice& W, TMatrice* somma, const TMatrice* sommaW,
                               TMatrice* destW) {
        PrimoRigo = true;
        for (std::size_t r = perTelaio ? 0 : 1; r < righeTot; ++r) {
            StampaMat = true;
            for (int d = 0; d <= MaxFi; ++d) {
                if (L[r][d] <= 0) continue;
                Dati[0].clear();
                Dati[1] = !perTelaio && StampaMat ? nomeMat(static_cast<int>(r)) : std::string();
                Dati[2] = std::to_string(d);
                StampaRiga(m, 0, 0, 0, k, 3, static_cast<float>(L[r][d]), static_cast<float>(W[r][d]), 0);
                if (somma) {
                    (*somma)[r][d] += ValoreStampato(3, static_cast<float>(L[r][d]));
                    (*destW)[r][d] += ValoreStampato(4, static_cast<float>(W[r][d]));
                }
            }
        }
        (void)sommaW;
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
                scriviGruppo(s, perTelaio && travi);
            }
        }
        if (conPlinti) {
            DatiT[0] = "Plinti";
            DatiT[1] = perTelaio ? "" : "Tipo Mat";
            PerOgniPlintoVerificato(m, filePlinti, s, [&](int ma, const drawings::fondazioni::TLunghezzeFerriPlinto& l) {
                for (int d = 1; d <= MaxFi; ++d) {
                    if (l[d] <= 0) continue;
                    ControllaMatFi(ma, d);
                    fam[perTelaio ? 0 : ma][d] += l[d];
                }
            });
            scriviGruppo(s, false);
        }
        if (TabellaAperta) {
            DatiT[0] = "Totali";
            DatiT[1] = perTelaio ? "" : "Tipo Mat";
            scriviRiepilogo(s, pianoL, pianoW, &struttL, nullptr, &struttW);
        }
        ChiudiTabella();
    }
    DatiT[0].clear();
    DatiT[1] = perTelaio ? "" : "Tipo Mat";
    scriviRiepilogo(-1, struttL, struttW, nullptr, nullptr, nullptr);
    ChiudiTabella();
    ChiudiDoc(true, true);
}

} // namespace drawings::quantities
