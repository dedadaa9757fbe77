// A pile-cap example made with the model's operations (five columns, on caps
// on one, two, three, four and six piles), calculated and checked as
// the program does it, and each of its plinths drawn through the plinth
// phase's driver: every sheet passes the DXF check, fits an A1 sheet at
// 1:25, draws on its own layers only, and bills the sum of its schedule rows.
#include <gtest/gtest.h>

#include <algorithm>

#include <cstdio>
#include <cstring>
#include <span>
#include <filesystem>
#include <map>
#include <set>
#include <vector>

#include "checkdata/records/UPreferenzeVerifiche.h"
#include "checkdata/records/UStruttureDatiVerifiche.h"
#include "checks/esempio_calcolato.h"
#include "checks/generation/UGeneraElementiVerifiche.h"
#include "checks/run/UVerifiche.h"
#include "drawings/UFasePlinti.h"
#include "drawings/fondazioni/UDisegnoPlinti.h"
#include "platform/vantor/Dxfreaderd.h"
#include "platform/vantor/Flussi.h"
#include "platform/vantor2/Materiali.h"
#include "platform/vantor2/Strati.h"
#include "support/ControlloDxf.h"
#include "EsempioDisegni.h"

namespace plinti {
void ControllaA1(const std::filesystem::path& json, const std::string& nome);
void ControllaMarche(const std::vector<vantor::DxfEntita>& entita, const std::string& nome);
}

namespace plinti_esempio {

namespace fs = std::filesystem;

// Five 30 x 30 columns 300 high, 600 apart, 60000 to 200000 daN of
// permanent load, on caps on one pile D 60, two piles D 50, three, four and
// six piles D 40; a sand over a denser sand.
void CreaCapiSuPali(nubrel::TInputMovra& m)
{
    m.nuovoFile(false);
    m.ModificaMateriali([](vantor2::TEditorMaterialiDialog& e) {
        e.Cls(1) = vantor2::MaterClsDaClasse(25, 30);
        e.AcciaioArm(1) = vantor2::AcciaioB450C();
    });
    vantor2::TSezione p;
    p.Forma = 'R';
    p.Nome = "P30x30";
    p.NumMateriale = 1;
    p.NumMateriale2 = 1;
    p.D[1] = p.D[2] = 30;
    const int tp = m.AggiungiTipologia(p);
    m.ImpostaPiano(1, "Piano 1", 300);
    m.ModificaDatiGenerali([](nubrel::TStrutturaDatiGenerali& d) {
        d.Sito.ZonaSismica = 0;
        d.Azioni.NumAzioniUtente = 1;
        d.Azioni.Nomi[1] = "Carico";
        d.Azioni.Tipi[1] = 1;
    });
    vantor2::TColStrato c;
    c.Nome = "Sabbie";
    c.NumStrati = 2;
    const float sp[] = {500, 2000}, fi[] = {28, 34}, g[] = {1800, 1900}, gs[] = {900, 950};
    for (int i = 1; i <= 2; ++i) {
        auto& s = c.Strati[i];
        s.Val[vantor2::TStrato::Spessore] = sp[i - 1];
        s.Val[vantor2::TStrato::PesoVolume] = g[i - 1];
        s.Val[vantor2::TStrato::PesoVolumeSommerso] = gs[i - 1];
        s.Val[vantor2::TStrato::AngoloAttrito] = fi[i - 1];
        s.Val[vantor2::TStrato::ModuloElastico] = 100000;
        s.Val[vantor2::TStrato::ModuloTaglio] = 100;
        s.Val[vantor2::TStrato::OCR] = 1;
        s.Val[vantor2::TStrato::Poisson] = 0.3f;
    }
    const int colonna = m.ColonneStratigrafiche->aggiungiColonna(c);
    const double carichi[] = {-60000, -90000, -120000, -150000, -200000};
    const int pali[] = {1, 2, 3, 4, 6};
    const float diametri[] = {60, 50, 40, 40, 40}, altezze[] = {80, 90, 80, 80, 80};
    const float basi[] = {250, 250, 300, 300, 360}, lati[] = {100, 100, 300, 300, 360};
    for (int k = 1; k <= 5; ++k) {
        m.AggiungiFiloFisso(600.0 * (k - 1), 0);
        m.InserisciPilastro(k, 1, tp);
        m.GestioneNodi.setVincoliEsterni(0, k, 63);
        m.GestioneNodi.setCarichi(1, k, 1, 0, 0, static_cast<float>(carichi[k - 1]));
        vantor2::TTipologiaPlinti t;
        t.Nome = "Plinto su " + std::to_string(pali[k - 1]) + " pali";
        t.NumMatCls = 1;
        t.NumMatAcc = 1;
        t.Tipo = 1;
        t.B = basi[k - 1];
        t.L = lati[k - 1];
        t.H = altezze[k - 1];
        t.NumPali = static_cast<uint8_t>(pali[k - 1]);
        t.DiametroPalo = diametri[k - 1];
        t.LunghezzaPalo = 1200;
        nubrel::TPlinto pl;
        pl.Tipo = m.EditorTipologiePlinti.Aggiungi(t);
        pl.ColonnaStrati = colonna;
        m.ImpostaPlinto(k, 0, pl);
    }
}

struct TEsempioCapi {
    esempio_test::TEsempioCalcolato E;
    std::vector<std::vector<uint8_t>> Record;
};

TEsempioCapi& EsempioCapi()
{
    static TEsempioCapi t;
    static bool pronto = false;
    if (!pronto) {
        pronto = true;
        esempio_test::CalcolaModello(t.E, "disegni_capi_pali", CreaCapiSuPali);
        EXPECT_TRUE(t.E.Riuscito);
        checkdata::ImpostaNomeFileTmp(t.E.Base);
        // The hoops of the plinth preferences as a new project has them
        // (every 10 cm, 16 mm), for this run only.
        auto& pref = checkdata::PreferenzeVerifiche().Plinti;
        const auto prima = pref;
        checkdata::ImpostaPreferenzePlintiPredefinite(vantor::TNormativa::DM2018, 2, 1, false, pref, 0.0f);
        const uint8_t staffe[2] = {pref.b[8], pref.b[9]};
        pref = prima;
        pref.b[8] = staffe[0];
        pref.b[9] = staffe[1];
        checks::GeneraElementiVerifiche(t.E.Modello, *t.E.Calcolo.GetPSefInput(), t.E.Calcolo, nullptr, 0);
        checks::TMotoreVerifiche mv(t.E.Modello, t.E.Base, t.E.Base + calcrun::SuffissoCalcolo);
        mv.VerificaElementi(0, checks::TTipoFaseVerifica::FaseVerPlinti, false);
        pref = prima;
        const auto b = vantor::CaricaFile(t.E.Base + ".Plinti");
        for (std::size_t o = 0; o + checkdata::plinto::Dimensione <= b.size(); o += checkdata::plinto::Dimensione)
            t.Record.emplace_back(b.begin() + static_cast<std::ptrdiff_t>(o),
                                  b.begin() + static_cast<std::ptrdiff_t>(o + checkdata::plinto::Dimensione));
    }
    return t;
}

// Every plinth record drawn through the driver: each sheet passes the DXF
// check (all the sheets of an example in one run of it), draws on its own
// layers only, and bills the sum of its schedule rows (nothing for a
// plinth that did not pass, marked in its title). Returns the types drawn.
std::set<int> DisegnaOgniPlinto(const std::vector<std::vector<uint8_t>>& record, const nubrel::TInputMovra& modello,
                                const std::string& cartella)
{
    const fs::path dir = fs::path(MOVRA_TEST_TMP) / cartella;
    fs::create_directories(dir);
    std::set<int> tipi;
    std::vector<fs::path> fogli;
    int conRiprese = 0;
    for (std::size_t k = 0; k < record.size(); ++k) {
        const auto& r = record[k];
        const auto m = drawings::fondazioni::MaterialiPlintoDaModello(modello, std::span<const uint8_t>(r));
        EXPECT_EQ(m.ClasseCalcestruzzo, modello.EditorMateriali.Cls(1).Rck);
        // The materials table names the class (Rck 300 daN/cm²), never the
        // bare Rck.
        EXPECT_EQ(m.Classe, "C25/30");
        drawings::TContestoDisegno ctx;
        vantor::TDXFReaderD dxf;
        drawings::TDestinazioneControlloDxf dest(ctx, drawings::TControlloDxf(dxf));
        drawings::fondazioni::TModExpDxfReader w;
        w.ApriFile(dest);
        drawings::fondazioni::TLunghezzeFerriPlinto l{};
        const auto d = drawings::fondazioni::LeggiDatiDisegnoPlinto(r, static_cast<int>(k + 1), m);
        tipi.insert(d.Tipo);
        EXPECT_NO_THROW(drawings::fondazioni::DisegnaPlintoCaricato(w, r, static_cast<int>(k + 1), m, l))
            << "plinto " << k + 1;
        std::map<int, double> somma;
        std::vector<std::string> testi, tutti;
        bool segnato = false, classe = false;
        for (const auto& e : dxf.Disegno().entita) {
            EXPECT_TRUE(e.layer == "QUOTE" || e.layer.rfind("PLINTO_", 0) == 0) << e.layer;
            if (e.tipo != vantor::DxfTipo::Testo) continue;
            tutti.push_back(e.testo);
            segnato = segnato || e.testo.find("VERIFICHE NON SUPERATE") != std::string::npos;
            classe = classe || (e.layer == "PLINTO_LEGENDA" && e.testo == m.Classe);
            EXPECT_NE(e.testo, std::to_string(m.ClasseCalcestruzzo));
            if (e.layer == "PLINTO_LEGENDA") testi.push_back(e.testo);
        }
        for (std::size_t i = 0; i + 5 < testi.size(); ++i)
            if (testi[i].rfind("Pos ", 0) == 0 || testi[i].rfind("POS ", 0) == 0) {
                somma[std::stoi(testi[i + 1])] += std::stod(testi[i + 3]) * std::stod(testi[i + 2]);
                i += 5;
            }
        EXPECT_FALSE(somma.empty());
        // The starters of the column standing on the plinth: their rows.
        const bool riprese = std::any_of(testi.begin(), testi.end(), [](const std::string& t) {
            return t.find(" : Riprese pilastro") != std::string::npos;
        });
        EXPECT_EQ(riprese, !m.Riprese.empty()) << "plinto " << k + 1;
        if (!m.Riprese.empty()) ++conRiprese;
        EXPECT_TRUE(classe) << "plinto " << k + 1;
        // The materials note gives the body's cover of the model ("Copriferro
        // Corpo Plinti", 4 cm in the examples), the one the check measured d from.
        EXPECT_FLOAT_EQ(modello.DatiGenModello.StrutturaDatiGenerali.Materiali.Copriferri[9], 4.0f);
        EXPECT_FLOAT_EQ(d.Cop, 4.0f) << "plinto " << k + 1;
        const auto cop = std::find(tutti.begin(), tutti.end(), "COPRIFERRO");
        EXPECT_TRUE(cop != tutti.end() && cop + 1 != tutti.end()) << "plinto " << k + 1;
        if (cop != tutti.end() && cop + 1 != tutti.end()) {
            EXPECT_EQ(*(cop + 1), "4 cm") << "plinto " << k + 1;
        }
        EXPECT_EQ(segnato, !d.EsitoVerifica);
        for (int dm = 1; dm <= 40; ++dm)
            EXPECT_DOUBLE_EQ(l[static_cast<std::size_t>(dm)],
                             d.EsitoVerifica && somma.count(dm) ? somma.at(dm) : 0.0)
                << "plinto " << k + 1 << " diametro " << dm;
        plinti::ControllaMarche(dxf.Disegno().entita, cartella + " plinto " + std::to_string(k + 1));
        const fs::path f = dir / ("plinto_" + std::to_string(k + 1) + ".dxf");
        EXPECT_TRUE(dxf.WriteDXF(f.string(), false, 4, 2000)) << dxf.UltimoErrore();
        fogli.push_back(f);
    }
    std::printf("%s: %d fogli, %d con le riprese del pilastro\n", cartella.c_str(), static_cast<int>(fogli.size()),
                conRiprese);
    // Every sheet audited, drawn and converted, in one check run.
    const auto esiti = controllo_dxf::ControllaTutti(fogli);
    for (std::size_t k = 0; k < esiti.size(); ++k) {
        if (esiti[k].saltato) continue;
        EXPECT_TRUE(esiti[k].ok) << "plinto " << k + 1 << "\n" << esiti[k].log;
        plinti::ControllaA1(esiti[k].json, cartella + " plinto " + std::to_string(k + 1));
    }
    return tipi;
}

std::vector<std::vector<uint8_t>> RecordPlinti(const std::string& base)
{
    std::vector<std::vector<uint8_t>> v;
    const auto b = vantor::CaricaFile(base + ".Plinti");
    for (std::size_t o = 0; o + checkdata::plinto::Dimensione <= b.size(); o += checkdata::plinto::Dimensione)
        v.emplace_back(b.begin() + static_cast<std::ptrdiff_t>(o),
                       b.begin() + static_cast<std::ptrdiff_t>(o + checkdata::plinto::Dimensione));
    return v;
}

TEST(EsempioPlinti, OgniCapoSuPaliDisegnato)
{
    auto& t = EsempioCapi();
    ASSERT_EQ(t.Record.size(), 5u);
    EXPECT_EQ(DisegnaOgniPlinto(t.Record, t.E.Modello, "plinti_esempio"), (std::set<int>{1, 2, 3, 5, 9}));
    // The piles drawn are those the check placed: as many as the cap's.
    for (std::size_t k = 0; k < t.Record.size(); ++k) {
        const auto d = drawings::fondazioni::LeggiDatiDisegnoPlinto(t.Record[k], static_cast<int>(k + 1), {300, 4500});
        const int attesi[] = {0, 1, 2, 3, 4, 4, 5, 5, 6, 6, 7};
        if (d.Tipo >= 3) { EXPECT_EQ(d.NumPali, attesi[d.Tipo]) << "plinto " << k + 1; }
    }
}

// The direct footings of examples/esempio.mvq (a block 300 x 300 x 80 under
// each of its nine columns), as the checks of the archive wrote them.
TEST(EsempioPlinti, OgniPlintoDirettoDellEsempioDisegnato)
{
    auto& e = esempio_disegni::EsempioCalcolato("esempio.mvq");
    const auto record = RecordPlinti(e.Base.string());
    ASSERT_EQ(record.size(), 9u);
    EXPECT_EQ(DisegnaOgniPlinto(record, e.Modello, "plinti_esempio_diretti"), (std::set<int>{11}));
}

// The plinths of examples/esempio_plinti.mvq, with the starters of their columns.
TEST(EsempioPlinti, OgniPlintoDellEsempioPlintiDisegnato)
{
    auto& e = esempio_disegni::EsempioCalcolato("esempio_plinti.mvq");
    const auto record = RecordPlinti(e.Base.string());
    ASSERT_FALSE(record.empty());
    EXPECT_FALSE(DisegnaOgniPlinto(record, e.Modello, "plinti_esempio_plinti").empty());
}

} // namespace plinti_esempio
