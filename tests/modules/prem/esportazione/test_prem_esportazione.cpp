// The lattice-beam export of a calculated model: one storey with the beam
// line 1-2-3 of two lattice spans (a self-supporting one and a propped one)
// and the concrete beam 2-4. The folder "PREM" holds "generale.prem" and one
// ".prm", read back by an independent reader (riferimenti/leggi_prm.py);
// the figures of the spans against the model by hand and the envelope at a
// section against the envelope object's own.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "checkdata/records/UStruttureDatiVerifiche.h"
#include "checks/esempio_calcolato.h"
#include "checks/generation/UGeneraElementiVerifiche.h"
#include "modules/prem/UPreparaDatiPREM.h"
#include "modules/prem/esportazione/modello_prem.h"
#include "platform/corlin/Sef_udaticalcolo.h"
#include "platform/corlin/Sef_upreparainviluppi.h"
#include "platform/nubrel/Inputmovra.h"
#include "platform/vantor2/SezioneZ.h"
#include "platform/vantor2/Tipologie.h"

namespace fs = std::filesystem;

namespace {

std::string Esegui(const std::string& comando, int& esito)
{
    std::string out;
    std::unique_ptr<FILE, int (*)(FILE*)> p(popen(comando.c_str(), "r"), pclose);
    char buf[512];
    while (p && fgets(buf, sizeof buf, p.get()))
        out += buf;
    esito = pclose(p.release());
    return out;
}

using prem_test::CreaModello;
using prem_test::Rettangolo;

esempio_test::TEsempioCalcolato& Esempio()
{
    static std::unique_ptr<esempio_test::TEsempioCalcolato> e;
    if (e)
        return *e;
    e = std::make_unique<esempio_test::TEsempioCalcolato>();
    esempio_test::CalcolaModello(*e, "esporta_prem", CreaModello);
    if (!e->Riuscito)
        return *e;
    checkdata::ImpostaNomeFileTmp(e->Base);
    checks::GeneraElementiVerifiche(e->Modello, *e->Calcolo.GetPSefInput(), e->Calcolo, nullptr, 0);
    return *e;
}

std::vector<std::string> Righe(const std::string& s)
{
    std::vector<std::string> r;
    std::istringstream in(s);
    for (std::string l; std::getline(in, l);)
        r.push_back(l);
    return r;
}

std::string Voce(const std::vector<std::string>& righe, const std::string& chiave, int quale = 0)
{
    for (const auto& r : righe)
        if (r.rfind(chiave + "|", 0) == 0 && quale-- == 0)
            return r.substr(chiave.size() + 1);
    return "<" + chiave + " mancante>";
}

std::vector<double> Numeri(std::string s)
{
    for (char& c : s)
        if (c == '|')
            c = ' ';
    std::istringstream in(s);
    std::vector<double> v;
    for (double x; in >> x;)
        v.push_back(x);
    return v;
}

// "COD:X COD:X ..."
std::vector<std::pair<std::string, double>> Coppie(const std::string& s)
{
    std::istringstream in(s);
    std::vector<std::pair<std::string, double>> v;
    for (std::string p; in >> p;) {
        const auto k = p.find(':');
        v.emplace_back(p.substr(0, k), std::stod(p.substr(k + 1)));
    }
    return v;
}

// "ROWS|NS:M3:CMB ..."
struct TTerna {
    std::string NS;
    double M3 = 0;
    int CMB = 0;
};
std::vector<TTerna> Terne(const std::string& s)
{
    std::istringstream in(s.substr(s.find('|') + 1));
    std::vector<TTerna> v;
    for (std::string p; in >> p;) {
        const auto a = p.find(':'), b = p.rfind(':');
        v.push_back({p.substr(0, a), std::stod(p.substr(a + 1, b - a - 1)), std::stoi(p.substr(b + 1))});
    }
    return v;
}

} // namespace

// The section parts of the lattice beam, one reading for every user:
// sub-kind 0 a rectangle, 1 and 2 a slab on a web with its overhangs shared
// by the two sides, another sub-kind nothing.
TEST(SezioneZ, PartiDellaSezione)
{
    struct Caso {
        int sotto;
        float e[9];
        vantor2::TPartiSezioneZ atteso;
    };
    const Caso casi[] = {
        {0, {0, 30, 10, 0, 0, 0, 25, 0, 0}, {0, 25, 0, 0, 0, 0, 30, 0, 0}},
        {1, {0, 6, 20, 4, 0, 0, 30, 20, 0}, {1, 30, 10, 10, 0, 0, 6, 24, 0}},
        // The web as high as the taller of its two pairs of heights.
        {2, {0, 5, 10, 8, 12, 9, 20, 16, 24}, {2, 20, 20, 20, 0, 0, 5, 21, 0}},
        {3, {0, 5, 10, 8, 12, 9, 20, 16, 24}, {}},
    };
    for (const auto& c : casi) {
        vantor2::TSezione s;
        s.Forma = 'Z';
        s.SottoTipoZ = static_cast<uint8_t>(c.sotto);
        for (int i = 1; i <= 8; ++i)
            s.E[i] = c.e[i];
        EXPECT_EQ(vantor2::PartiSezioneZ(s), c.atteso) << c.sotto;
    }
    vantor2::TSezione r = Rettangolo("R", 30, 50);
    EXPECT_EQ(vantor2::PartiSezioneZ(r).Forma, -1);
}

TEST(NomiPrem, NomeTravataENormativa)
{
    EXPECT_EQ(prem::NomeTravataPrem(312.4, 7), "00312007");
    EXPECT_EQ(prem::NomeTravataPrem(312.5, 1000), "003131000");
    EXPECT_EQ(prem::NomeTravataPrem(-12.6, 3), "-00013003");
    const std::pair<int, int> norm[] = {{1, 0}, {3, 3}, {5, 1}, {6, 2}, {2, 4}, {0, 4}};
    for (auto [n, atteso] : norm)
        EXPECT_EQ(prem::NormativaPrem(n), atteso) << n;
}

// The export of the model: "generale.prem" and the ".prm" of the one line
// of lattice spans; the concrete beam's line left out; the file read back.
TEST(EsportazionePrem, CartellaPremLettaDaUnLettoreIndipendente)
{
    auto& e = Esempio();
    ASSERT_TRUE(e.Riuscito);
    corlin::TVetDatiInviluppo def;
    e.Modello.DatiGenModello.getDatiInviluppi(def);
    corlin::TPreparaDatiInviluppo inv;
    inv.inizializza(def, &e.Calcolo);
    const fs::path dest = fs::path(e.Base).parent_path() / "uscita";
    fs::remove_all(dest);
    fs::create_directories(dest / "PREM");
    // An old file: kept when the question is answered No.
    { std::ofstream(dest / "PREM" / "vecchia.prm") << "x"; }
    prem::TPreparaDatiPREM x(e.Base + ".mvq", e.Base, dest, e.Modello, &e.Calcolo, &inv);
    int domande = 0;
    x.ChiediCancellazione = [&] { return ++domande, false; };
    x.EsportaDati();
    EXPECT_EQ(domande, 1);
    EXPECT_TRUE(fs::exists(dest / "PREM" / "vecchia.prm"));
    std::string registro;
    for (const auto& r : x.Registro)
        registro += r + "\n";
    // Beams 1-2 and 2-3 are lines of one span each (their types differ);
    // the concrete beam's line is left out, and the log says why.
    ASSERT_EQ(x.FileScritti.size(), 3u) << registro;
    EXPECT_NE(registro.find("Travata 3 non esportata: nessuna campata tralicciata (PREM)"), std::string::npos) << registro;
    EXPECT_EQ(x.FileScritti[2], dest / "PREM" / "generale.prem");

    prem::TTPREM_DatiGen g;
    g.PremImporta(x.FileScritti[2]);
    ASSERT_EQ(g.Nomifilestravate.size(), 2u);
    EXPECT_EQ(g.Nomifilestravate[0] + ".prm", x.FileScritti[0].filename().string());
    EXPECT_EQ(g.Nomifilestravate[1] + ".prm", x.FileScritti[1].filename().string());
    EXPECT_EQ(g.Normativa, 2); // D.M. 17/01/2018

    std::vector<std::vector<std::string>> letti;
    for (int k = 0; k < 2; ++k) {
        int esito = 0;
        const std::string out = Esegui(
            "python3 " MOVRA_SOURCE_DIR "/tests/modules/prem/riferimenti/leggi_prm.py '" + x.FileScritti[k].string() + "'",
            esito);
        ASSERT_EQ(esito, 0) << out;
        letti.push_back(Righe(out));
    }
    const auto& r1 = letti[0];
    const auto& r2 = letti[1];
    // The mean level of the storey (300 cm), then the line's number.
    EXPECT_EQ(Voce(r1, "nome"), "00300001");
    EXPECT_EQ(Voce(r2, "nome"), "00300002");
    EXPECT_EQ(Voce(r1, "nodi"), "1 2");
    EXPECT_EQ(Voce(r2, "nodi"), "2 3");
    // Type 1 (category 0 + 1, plate code 3) and type 2 (category 1 + 1),
    // Rck 300 daN/cm² (C25/30, the model's unit, not converted), B450C, durability off: the first exposure class.
    const auto dopoNome = [](const std::string& v) { return v.substr(v.find('|')); };
    EXPECT_EQ(dopoNome(Voce(r1, "campata")), "|1|3|X0|300.0 300.0|1");
    EXPECT_EQ(dopoNome(Voce(r2, "campata")), "|2|0|X0|300.0 300.0|1");
    // Axis spans 600 and 300, half columns 15 at each end.
    EXPECT_EQ(Voce(r1, "dimensioni"), "600.0 15.0 15.0");
    EXPECT_EQ(Voce(r2, "dimensioni"), "300.0 15.0 15.0");
    // Web 30 by 6 + 24, the slab's overhangs 10 each side, 6 thick.
    EXPECT_EQ(Voce(r1, "geometria"), "30.0 30.0 10.0 6.0 10.0 6.0 0.0 0.0 0.0 0.0");
    // A span of one element: two zero loads.
    EXPECT_EQ(Voce(r1, "carcon"), "2");
    EXPECT_EQ(Voce(r2, "carcon"), "2");
    // First phase of the self-supporting span (riferimenti/esportazione_prem.py):
    // case 1 its own weight, case 2 half the 4 m slab, over the whole span.
    const auto q = Numeri(Voce(r1, "distribuiti"));
    ASSERT_EQ(q.size(), 8u);
    const double attesiQ[] = {0, -2.55, 600.0, -2.55, 0, -6.0, 600.0, -6.0};
    for (std::size_t i = 0; i < 8; ++i)
        EXPECT_NEAR(q[i], attesiQ[i], 1e-3) << i;
    // The propped span has none.
    for (double v : Numeri(Voce(r2, "distribuiti")))
        EXPECT_EQ(v, 0.0);
    // Nine check sections between the support faces, "1" and "9" at the
    // axis ends.
    const auto sez = Coppie(Voce(r1, "sezioni"));
    ASSERT_EQ(sez.size(), 11u);
    EXPECT_EQ(sez[0].first, "1");
    EXPECT_EQ(sez[1].first, "S");
    EXPECT_EQ(sez[9].first, "D");
    EXPECT_EQ(sez[10].first, "9");
    EXPECT_NEAR(sez[1].second, 15.0, 1e-3);
    EXPECT_NEAR(sez[2].second, 86.25, 1e-3);
    EXPECT_NEAR(sez[5].second, 300.0, 1e-3);
    EXPECT_NEAR(sez[9].second, 585.0, 1e-3);
    EXPECT_NEAR(sez[10].second, 600.0, 1e-3);
    // The first phase's moment at mid-span, q L² / 8, and none at the ends.
    const auto ini = Terne(Voce(r1, "SLUini"));
    ASSERT_EQ(ini.size(), 11u);
    EXPECT_NEAR(ini[5].M3, 384750.0, 384750.0 * 1e-3);
    EXPECT_NEAR(ini[0].M3, 0.0, 1.0);
    EXPECT_NEAR(ini[10].M3, 0.0, 1.0);
    for (const auto& t : ini)
        EXPECT_EQ(t.CMB, 1);
    // Three serviceability kinds, each row a section.
    EXPECT_EQ(Voce(r1, "sle").substr(Voce(r1, "sle").rfind('|')), "|11");
}

// The propped span 2-3: sections "1", "S", ..., "D", the last count at the
// axis span; no first-phase data; at every section the row that the
// largest M2-deciding component picks holds, as its M3, the envelope
// object's own maximum of that component over all the ultimate
// combinations (with and without seismic actions).
// A stop asked at any beam line, with the old files granted for deletion:
// the folder keeps exactly what it held, no ".prm" and no "generale.prem"
// written; a stop at the last step too (the writing comes after it).
TEST(EsportazionePrem, InterrottaLasciaLaCartellaComEra)
{
    auto& e = Esempio();
    ASSERT_TRUE(e.Riuscito);
    corlin::TVetDatiInviluppo def;
    e.Modello.DatiGenModello.getDatiInviluppi(def);
    corlin::TPreparaDatiInviluppo inv;
    inv.inizializza(def, &e.Calcolo);
    for (int fermo : {1, 3}) {
        const fs::path dest = fs::path(e.Base).parent_path() / ("interrotta" + std::to_string(fermo));
        fs::remove_all(dest);
        fs::create_directories(dest / "PREM");
        { std::ofstream(dest / "PREM" / "vecchia.prm") << "x"; }
        { std::ofstream(dest / "PREM" / "generale.prem") << "y"; }
        prem::TPreparaDatiPREM x(e.Base + ".mvq", e.Base, dest, e.Modello, &e.Calcolo, &inv);
        x.ChiediCancellazione = [] { return true; };
        int passi = 0;
        x.Avanzamento = [&](int i, int) { passi = i; };
        x.Interrotto = [&] { return passi >= fermo; };
        x.EsportaDati();
        EXPECT_TRUE(x.Interrotta) << fermo;
        EXPECT_EQ(passi, fermo);
        EXPECT_TRUE(x.FileScritti.empty()) << fermo;
        ASSERT_EQ(x.Registro.size(), 1u) << fermo;
        EXPECT_EQ(x.Registro[0], prem::MsgEsportazionePremInterrotta);
        std::vector<std::string> nomi;
        for (const auto& f : fs::directory_iterator(dest / "PREM"))
            nomi.push_back(f.path().filename().string());
        std::sort(nomi.begin(), nomi.end());
        EXPECT_EQ(nomi, (std::vector<std::string>{"generale.prem", "vecchia.prm"})) << fermo;
        std::ifstream g(dest / "PREM" / "generale.prem");
        std::string testo;
        std::getline(g, testo);
        EXPECT_EQ(testo, "y");
    }
}

TEST(EsportazionePrem, InviluppoComeLoDaIlCalcolo)
{
    auto& e = Esempio();
    ASSERT_TRUE(e.Riuscito);
    corlin::TVetDatiInviluppo def;
    e.Modello.DatiGenModello.getDatiInviluppi(def);
    corlin::TPreparaDatiInviluppo inv;
    inv.inizializza(def, &e.Calcolo);
    prem::TPreparaDatiPREM x(e.Base + ".mvq", e.Base, fs::path(e.Base).parent_path(), e.Modello, &e.Calcolo, &inv);
    checkdata::ImpostaNomeFileTmp(e.Base);
    checkdata::TCampata::FileApri(false);
    auto cr = std::make_unique<checkdata::TCampata>();
    bool trovata = false;
    for (int64_t k = 0; k < checkdata::TCampata::FileSize() && !trovata; ++k) {
        cr->FileRead(k);
        trovata = cr->ePrem() && cr->Ni == 2 && cr->Nf == 3;
    }
    ASSERT_TRUE(trovata);
    prem::TTPREM_Campata c;
    prem::TPreparaDatiPREM_tse lista;
    x.CaricaCampataPrem(false, e.Modello.EditorTipologie.Tipologia(cr->Tipologia), 2, *cr, c, &lista);
    checkdata::TCampata::FileChiudi();
    EXPECT_EQ(c.NomeCampata, "Campata_2");
    ASSERT_GE(c.NumSez(), 4);
    ASSERT_EQ(lista.size(), c.Ax.size());
    EXPECT_EQ(c.Ax.front().Cod, "1");
    EXPECT_FLOAT_EQ(c.Ax.front().x, 0.0f);
    EXPECT_EQ(c.Ax[1].Cod, "S");
    EXPECT_EQ(c.Ax[c.Ax.size() - 2].Cod, "D");
    EXPECT_EQ(c.Ax.back().Cod, std::to_string(c.NumSez() - 2));
    EXPECT_FLOAT_EQ(c.Ax.back().x, 300.0f);
    // Not self-supporting: no first-phase data.
    EXPECT_EQ(c.CarCon.size(), 2u);
    EXPECT_EQ(c.Q1_a, 0.0f);
    ASSERT_EQ(c.Soll[prem::TS_SLU_ini].size(), 1u);
    for (const auto& s : c.Soll[prem::TS_SLU_ini][0]) {
        EXPECT_EQ(s.CMB, 0);
        EXPECT_EQ(s.M3, 0.0f);
        EXPECT_EQ(s.GAM, 1.0f);
    }
    const auto& ns = c.Soll[prem::TS_SLU_nosism_M2_max];
    const auto& si = c.Soll[prem::TS_SLU_sism_M2_max];
    ASSERT_EQ(ns.size(), 1u);
    ASSERT_EQ(si.size(), 1u);
    int confrontate = 0;
    for (std::size_t i = 0; i < lista.size(); ++i) {
        const std::vector<double> pos{lista[i].x};
        const auto env = inv.GetDiagAsta(lista[i].idSef, corlin::TV_SLV, 4, &pos, 1.0);
        float massimo = -1e30f;
        for (const auto* t : {&ns[0], &si[0]})
            if ((*t)[i].CMB > 0)
                massimo = std::max(massimo, (*t)[i].M3);
        ASSERT_GT(massimo, -1e30f) << i;
        EXPECT_NEAR(massimo, env.Max.Valori[0][5], 1e-3 * std::max(1.0, std::fabs(env.Max.Valori[0][5]))) << c.Ax[i].Cod;
        ++confrontate;
    }
    EXPECT_EQ(confrontate, c.NumSez());
    // Every table's extreme, greatest and least, over the combinations
    // without and with the seismic action: the envelope's, the seismic
    // ones taken in both senses of the action, each term by magnitude.
    // The tables name the solver's force each decides by: N by N, M2 by
    // its moment Ma (written as M3), M3 by Mb (written as M2).
    const struct {
        prem::TPREM_TipoSoll nsMax, siMax;
        std::size_t pos;
        float prem::TTPREM_Soll::*campo;
    } tabelle[] = {
        {prem::TS_SLU_nosism_N_max, prem::TS_SLU_sism_N_max, 3, &prem::TTPREM_Soll::N},
        {prem::TS_SLU_nosism_M2_max, prem::TS_SLU_sism_M2_max, 5, &prem::TTPREM_Soll::M3},
        {prem::TS_SLU_nosism_M3_max, prem::TS_SLU_sism_M3_max, 7, &prem::TTPREM_Soll::M2},
    };
    for (const auto& t : tabelle)
        for (int verso = 0; verso < 2; ++verso) {
            SCOPED_TRACE(std::to_string(t.pos) + (verso == 0 ? " max" : " min"));
            const auto& a = c.Soll[static_cast<std::size_t>(t.nsMax + verso)];
            const auto& b = c.Soll[static_cast<std::size_t>(t.siMax + verso)];
            ASSERT_EQ(a.size(), 1u);
            ASSERT_EQ(b.size(), 1u);
            for (std::size_t i = 0; i < lista.size(); ++i) {
                const std::vector<double> pos{lista[i].x};
                const auto env = inv.GetDiagAsta(lista[i].idSef, corlin::TV_SLV, 4, &pos, 1.0);
                const double atteso = verso == 0 ? env.Max.Valori[0][t.pos] : env.Min.Valori[0][t.pos];
                double estremo = verso == 0 ? -1e30 : 1e30;
                for (const auto* r : {&a[0][i], &b[0][i]})
                    if (r->CMB > 0)
                        estremo = verso == 0 ? std::max(estremo, double(r->*t.campo))
                                             : std::min(estremo, double(r->*t.campo));
                EXPECT_NEAR(estremo, atteso, 1e-3 * std::max(1.0, std::fabs(atteso))) << c.Ax[i].Cod;
            }
        }
    // Mid-span sags under the gravity loads.
    EXPECT_GT(std::fabs(ns[0][lista.size() / 2].M3), 0.0f);
}

// A TBS2 beam of the self-supporting span 1-2: the line named by its end
// nodes, its one span by the model beam, the slab on the side the load
// record carries it (24 cm: 240 mm), the span along X (no plan angle), the
// damage-limitation tables zero rows of no combination.
TEST(EsportazionePrem, TraveTbs2DaUnaCampata)
{
    auto& e = Esempio();
    ASSERT_TRUE(e.Riuscito);
    corlin::TVetDatiInviluppo def;
    e.Modello.DatiGenModello.getDatiInviluppi(def);
    corlin::TPreparaDatiInviluppo inv;
    inv.inizializza(def, &e.Calcolo);
    prem::TPreparaDatiPREM x(e.Base + ".mvq", e.Base, fs::path(e.Base).parent_path(), e.Modello, &e.Calcolo, &inv);
    checkdata::ImpostaNomeFileTmp(e.Base);
    checkdata::TCampata::FileApri(false);
    auto c = std::make_unique<checkdata::TCampata>();
    bool trovata = false;
    for (int64_t k = 0; k < checkdata::TCampata::FileSize() && !trovata; ++k) {
        c->FileRead(k);
        trovata = c->ePrem() && c->Ni == 1 && c->Nf == 2;
    }
    ASSERT_TRUE(trovata);
    prem::TTBS2_CL t;
    x.GeneraDatiTBS2(false, *c, t);
    checkdata::TCampata::FileChiudi();
    EXPECT_EQ(t.Travate.NameTrav, "Campata 1-2");
    EXPECT_EQ(t.Travate.Nodi, (std::vector<int32_t>{1, 2}));
    ASSERT_EQ(t.Travate.NumCampate(), 1);
    EXPECT_EQ(t.Travate.Camp[0].NomeCampata.rfind("Campata_", 0), 0u);
    EXPECT_EQ(t.DG.HSolDx, 240); // the 24 cm slab on the load record's side
    EXPECT_EQ(t.DG.HSolSx, 0);
    EXPECT_EQ(t.DG.NomeScheda, "001");
    EXPECT_EQ(t.DG.NumeroPezzi, 1);
    EXPECT_NEAR(t.DG.Rollio, 0.0f, 1e-6);
    for (int k = prem::TS_SLD_N_max; k <= prem::TS_SLD_M3_min; ++k) {
        ASSERT_EQ(t.Travate.Camp[0].Soll[static_cast<std::size_t>(k)].size(), 1u) << k;
        for (const auto& r : t.Travate.Camp[0].Soll[static_cast<std::size_t>(k)][0]) {
            EXPECT_EQ(r.CMB, 0);
            EXPECT_EQ(r.M3, 0.0f);
        }
    }
}
