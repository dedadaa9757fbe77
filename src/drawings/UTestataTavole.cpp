#include "drawings/UTestataTavole.h"

#include <algorithm>
#include <ctime>

#include "checkdata/drawing/UGestioneDatiLayer.h"
#include "platform/kestra/Dxfreaderd_vd.h"
#include "platform/nubrel/Inputmovra.h"
#include "platform/vantor/Codifica.h"
#include "platform/vantor/Impaginato.h"

namespace drawings {

namespace {

std::string T(const std::string& s) { return vantor::Rifila(s, " "); }

std::string OggiBreve()
{
    const std::time_t t = std::time(nullptr);
    std::tm tm{};
    localtime_r(&t, &tm);
    char b[16];
    std::strftime(b, sizeof b, "%d/%m/%Y", &tm);
    return b;
}

// The title padded by one blank before the name, cut to 61 characters.
std::string Firma(const std::string& qualifica, const std::string& nome)
{
    std::string s = qualifica + " " + nome;
    if (s.size() > 61) s.resize(61);
    return T(s);
}

} // namespace

TDatiTestata DatiTestata(const nubrel::TInputMovra& m)
{
    const auto& i = m.DatiGenModello.StrutturaDatiGenerali.Intestazione;
    TDatiTestata d;
    d.Comune = T(i.Comune);
    d.Provincia = T(i.Provincia);
    d.Ditta = T(i.Committente);
    for (int k = 1; k <= 8; ++k) d.Oggetto.push_back(T(i.Oggetto[k]));
    d.Progettista = T(i.Progettista);
    d.Calcolatore = T(i.ProgettistaStrutture);
    d.DirettoreLavori = T(i.DirettoreLavori);
    d.QualificaDirettoreLavori = T(i.QualificaDirettoreLavori);
    d.Data = OggiBreve();
    return d;
}

double AltezzaTestata(double altezzaFoglio) { return std::min(altezzaFoglio - 15.0, 260.0); }

namespace {
std::string TestoTestata(TFaseDisegno fase, const std::string& piano, bool impaginaPerPiano);
}

// Every storey (no storey's name): the phase's name alone.
std::string GetTestoTestataCorrente(TFaseDisegno fase, const std::string& piano, bool impaginaPerPiano)
{
    std::string t = TestoTestata(fase, piano, impaginaPerPiano);
    while (!t.empty() && t.back() == ' ') t.pop_back();
    return t;
}

namespace {
std::string TestoTestata(TFaseDisegno fase, const std::string& piano, bool impaginaPerPiano)
{
    if (impaginaPerPiano) return piano;
    switch (fase) {
    case Fase_Travata: return "TRAVI " + piano;
    case Fase_TabellaPilastri: return "TABELLA PILASTRI";
    case Fase_Pilastrata: return "Pilastrate";
    case Fase_Pareti: return "PARETI " + piano;
    case Fase_Solai: return "SOLAI " + piano;
    case Fase_Plinti: return "PLINTI " + piano;
    case Fase_DistintaFerri: return "DISTINTA FERRI";
    case Fase_ArchiTravi: return "ARCHITRAVI " + piano;
    case Fase_Carpenterie: return "PIANTE CARPENTERIE";
    case Fase_MaschiMurari: return "MASCHI " + piano;
    case Fase_Balconi: return "BALCONI " + piano;
    case Fase_TraviAccoppiamento: return "TRAVI ACCOPPIAMENTO " + piano;
    case Fase_ParetiSismiche: return "PARETI DISSIPATIVE";
    case Fase_Consolidamenti_Travi: return "CONSOLIDAMENTI " + piano;
    case Fase_Consolidamenti_Pilastri: return "CONSOLID. PILASTRI " + piano;
    case Fase_Pali:
    case Fase_FRP_Travi:
    case Fase_FRP_Pil: return {};
    default: return "-";
    }
}
} // namespace

void DisegnaTestata_DxfReader(TGraficizzazioneEntita& d, const TDatiTestata& g,
                              const std::vector<TRigaMateriali>& materiali, const std::string& titolo,
                              double altezzaFoglio)
{
    // Sheet millimetres divided by k: the drawing's units.
    constexpr float k = 10;
    const float Jxfull = static_cast<float>(kLarghezzaTestata), Jyfull = static_cast<float>(AltezzaTestata(altezzaFoglio));
    const float Jx = Jxfull, Jy = Jyfull;
    const std::string liv = checkdata::NomeLivelloDisegno(checkdata::GDL_LIV_TESTATA);
    d.ClsVid();
    AggiungiLivelloTabellaDxf(d.Contesto(), d.DXFInputGr1(), checkdata::GDL_LIV_TESTATA);
    auto LineaTestataDxf = [&](float x1, float y1, float x2, float y2) { d.Addlinea(x1 / k, y1 / k, x2 / k, y2 / k, liv); };
    auto TestoTestataDxf = [&](const char* al, const std::string& t, float x, float y, float h) {
        d.DisTesto(x / k, y / k, t, al, h / k, 0, liv, true);
    };
    auto box = [&](float x1, float y1, float x2, float y2) {
        LineaTestataDxf(x1, y1, x2, y1);
        LineaTestataDxf(x2, y1, x2, y2);
        LineaTestataDxf(x2, y2, x1, y2);
        LineaTestataDxf(x1, y2, x1, y1);
    };
    box(0, 0, Jx, Jy);
    TestoTestataDxf("CC", "COMUNE DI " + g.Comune, 95, Jy - 9, 4.5f);
    TestoTestataDxf("CC", "PROVINCIA DI " + g.Provincia, 95, Jy - 16, 3.5f);
    LineaTestataDxf(0, Jy - 20, Jx, Jy - 20);
    LineaTestataDxf(0, Jy - 25, Jx, Jy - 25);
    TestoTestataDxf("LC", "DITTA: " + g.Ditta, 1, Jy - 23, 3.5f);
    box(2, 90, 93, Jy - 30);
    TestoTestataDxf("CC", "MATERIALI: ", 47.5f, Jy - 34, 3.5f);
    float y = Jy - 38;
    bool primaLista = true;
    for (const auto& r : materiali) {
        if (r.Intestazione) {
            if (!primaLista) y -= 3;
            primaLista = false;
            TestoTestataDxf("LC", r.Testo, 5, y, 3.5f);
        } else {
            TestoTestataDxf("LC", r.Testo, 7, y, 3.5f);
        }
        y -= 4;
    }
    box(97, Jy - 90, 188, Jy - 30);
    for (std::size_t i = 0; i < g.Oggetto.size() && i < 8; ++i)
        if (!g.Oggetto[i].empty()) TestoTestataDxf("LC", g.Oggetto[i], 100, Jy - 39 - 5 * static_cast<float>(i), 3.5f);
    TestoTestataDxf("LC", titolo, 97, 100, 6);
    TestoTestataDxf("C", "ESECUTIVI DI CANTIERE", 95, 60, 10);
    TestoTestataDxf("LD", "IL CALCOLATORE", 1, 30, 2.5f);
    TestoTestataDxf("CD", "IL DIRETTORE LAVORI", 95, 30, 2.5f);
    TestoTestataDxf("RD", "IL PROGETTISTA", 189, 30, 2.5f);
    if (!g.Calcolatore.empty()) TestoTestataDxf("LD", g.Calcolatore, 1, 20, 2.5f);
    if (!g.DirettoreLavori.empty()) TestoTestataDxf("CD", g.DirettoreLavori, 95, 20, 2.5f);
    if (!g.Progettista.empty()) TestoTestataDxf("RD", g.Progettista, 189, 20, 2.5f);
    // What every sheet's title box says: scale, sheet n of N, date, revision.
    box(2, 38, 188, 50);
    for (float x : {50.0f, 98.0f, 150.0f}) LineaTestataDxf(x, 38, x, 50);
    TestoTestataDxf("LC", "Scala " + (g.Scala.empty() ? std::string("-") : g.Scala), 4, 44, 3.5f);
    TestoTestataDxf("LC", std::string("Foglio ") + vantor::kSegnoFoglio + " di " + vantor::kSegnoFogli, 52, 44, 3.5f);
    TestoTestataDxf("LC", "Data " + (g.Data.empty() ? std::string("-") : g.Data), 100, 44, 3.5f);
    TestoTestataDxf("LC", std::string("Rev. ") + vantor::kSegnoRevisione, 152, 44, 3.5f);
}

std::string TestoMaterialiTestata(const std::vector<TRigaMateriali>& materiali)
{
    std::string s;
    for (const auto& r : materiali) s += (r.Intestazione ? "" : "    ") + r.Testo + "\n";
    return s;
}

kestra::TVariabiliTestata PreparaVariabiliTestata(const TDatiTestata& g, const std::vector<TRigaMateriali>& materiali,
                                                  const std::string& titolo)
{
    kestra::TVariabiliTestata v;
    auto AggiungiVariabileTestata = [&](std::string valore, const char* al, const char* tag, double larghezza, bool multi, double h) {
        if (T(valore).empty()) valore = "--------";
        v.push_back({std::move(valore), al, tag, h, 0.0, multi, larghezza});
    };
    std::string oggetto;
    for (const auto& r : g.Oggetto) oggetto += r;
    AggiungiVariabileTestata("Comune di " + g.Comune, "CC", "*comune*", 0, false, 4.5);
    AggiungiVariabileTestata("Provincia di " + g.Provincia, "CC", "*provincia*", 0, false, 3.5);
    AggiungiVariabileTestata("ESECUTIVI DI CANTIERE", "CC", "*titolo*", 0, false, 8);
    AggiungiVariabileTestata(oggetto, "LU", "*oggetto*", 135, true, 2.5);
    AggiungiVariabileTestata(g.Ditta, "LC", "*ditta*", 0, false, 2.5);
    AggiungiVariabileTestata(g.Data, "RC", "*data*", 0, false, 2.5);
    AggiungiVariabileTestata(TestoMaterialiTestata(materiali), "LU", "*materiali*", 90, true, 2.5);
    AggiungiVariabileTestata(titolo, "CC", "*piano-fase*", 0, false, 4);
    AggiungiVariabileTestata(Firma(g.QualificaProgettista, g.Progettista), "CC", "*progettista*", 0, false, 2.5);
    AggiungiVariabileTestata(Firma(g.QualificaCalcolatore, g.Calcolatore), "CC", "*Calcolatore*", 0, false, 2.5);
    AggiungiVariabileTestata(Firma(g.QualificaDirettoreLavori, g.DirettoreLavori), "CC", "*Direttore*", 0, false, 2.5);
    AggiungiVariabileTestata(g.Scala.empty() ? std::string() : "Scala " + g.Scala, "LC", "*scala*", 0, false, 2.5);
    AggiungiVariabileTestata(std::string("Foglio ") + vantor::kSegnoFoglio + " di " + vantor::kSegnoFogli, "LC",
                             "*foglio*", 0, false, 2.5);
    AggiungiVariabileTestata(std::string("Rev. ") + vantor::kSegnoRevisione, "LC", "*revisione*", 0, false, 2.5);
    return v;
}

void DisegnaModelloTestata(kestra::TDXFReaderD_vd& Reader, double, double Altezza,
                           const kestra::TVariabiliTestata& Variabili, const checkdata::TPreferenzeGraficizzazione* pref)
{
    const double W = kLarghezzaTestata, H = AltezzaTestata(Altezza);
    const std::string liv = checkdata::NomeLivelloDisegno(checkdata::GDL_LIV_TESTATA);
    Reader.Clear();
    const TControlloDxf c(Reader);
    if (pref)
        AggiungiLivelloPreferenzeDxf(c, pref->Livelli[checkdata::GDL_LIV_TESTATA]);
    else
        AggiungiLivelloDatiDxf(c, checkdata::DatiLivelloDisegno(checkdata::GDL_LIV_TESTATA));
    auto F = [](double v) { return static_cast<float>(v); };
    auto AggiungiRettangoloTestata = [&](double x1, double y1, double x2, double y2) { Reader.AddBox(F(x1), F(y1), F(x2), F(y2), liv); };
    auto AggiungiLineaTestata = [&](double x1, double y1, double x2, double y2) { Reader.AddLinea(F(x1), F(y1), F(x2), F(y2), liv); };
    auto AggiungiTestoTestata = [&](const char* al, const char* t, double x, double y, double h) {
        Reader.AddTesto(F(x), F(y), t, al, F(h), 0.0f, liv);
    };
    auto var = [&](std::size_t k, double x, double y) {
        if (k < Variabili.size())
            kestra::TFormGestioneTestate_vd::AddVariabile(Reader, Variabili[k], x, y, 1, false, liv);
    };
    AggiungiRettangoloTestata(0, 0, W, H);
    AggiungiRettangoloTestata(2, 2, W - 2, H - 2);
    AggiungiLineaTestata(40, H - 2, 40, H - 20);
    AggiungiRettangoloTestata(30, H - 20, W - 2, H - 50);
    var(0, 109, H - 30);
    var(1, 109, H - 40);
    AggiungiLineaTestata(40, H - 50, 40, H - 90);
    var(2, 114, H - 60);
    var(7, 114, H - 80);
    AggiungiRettangoloTestata(30, H - 90, W - 2, H - 120);
    AggiungiTestoTestata("LC", "Oggetto:", 32, H - 95, 3);
    var(3, 50, H - 95);
    AggiungiLineaTestata(40, H - 120, 40, H - 130);
    AggiungiRettangoloTestata(30, H - 130, W - 50, H - 140);
    AggiungiTestoTestata("LC", "Ditta:", 32, H - 135, 3);
    var(4, 46, H - 135);
    AggiungiRettangoloTestata(30, H - 140, W - 50, H - 150);
    AggiungiTestoTestata("LC", "Data:", 32, H - 145, 3);
    var(5, W - 55, H - 145);
    // Scale, sheet n of N and revision beside the project's date.
    for (int r = 0; r < 3; ++r) AggiungiRettangoloTestata(W - 50, H - 120 - 10 * r, W - 2, H - 130 - 10 * r);
    var(11, W - 48, H - 125);
    var(12, W - 48, H - 135);
    var(13, W - 48, H - 145);
    AggiungiRettangoloTestata(40, H - 150, W - 50, H - 200);
    AggiungiTestoTestata("CC", "Materiali", (W - 50 + 40) / 2, H - 155, 3);
    var(6, 44, H - 160);
    AggiungiTestoTestata("CC", "Il Progettista", W / 4, 55, 2.5);
    var(8, W / 4, 50);
    AggiungiTestoTestata("CC", "Il Calcolatore", W / 2, 35, 2.5);
    var(9, W / 2, 30);
    AggiungiTestoTestata("CC", "Il Direttore dei lavori", 3 * W / 4, 55, 2.5);
    var(10, 3 * W / 4, 50);
    Reader.Regen();
}

} // namespace drawings
