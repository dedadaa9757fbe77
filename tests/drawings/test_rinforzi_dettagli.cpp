// The section details of strengthened members: the jacketed column draws
// the bars its check takes (one circle per listed bar, at its place, radius
// Ø/20), the widened foundation beam its widenings, stirrups, micropiles
// and connection; both pass the DXF check. Expected values:
// tests/drawings/riferimenti/rinforzi_dettagli.py.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "EsempioDisegni.h"
#include "app/model/UConsolidamentiInput.h"
#include "checks/strengthening/USezioneConsolidataCA.h"
#include "drawings/UDxfConsolidamenti.h"
#include "drawings/rinforzi/UGraficizz_Consolid_Elem_CA_01.h"
#include "platform/kestra/Dxfreaderd_vd.h"
#include "platform/nubrel/Inputmovra.h"
#include "platform/vantor/Dxfreaderd.h"
#include "platform/vantor2/Consolidamento.h"
#include "platform/vantor2/Tipologie.h"
#include "support/ControlloDxf.h"

namespace rinforzi_dettagli_test {

namespace fs = std::filesystem;
using namespace drawings;
using namespace drawings::rinforzi;

// One script serves both uses: with "valori" it prints the reference numbers read below, and with
// "dxf <case>" it writes the expected data of one drawn detail.
const fs::path kScriptRinf = fs::path(MOVRA_SOURCE_DIR) / "tests/drawings/riferimenti/rinforzi_dettagli.py";

const std::map<std::string, std::vector<double>>& Riferimento()
{
    // The script runs once per test process, at the first lookup, and its table is kept in a
    // static. If the pipe cannot be opened the table stays empty, so the failure surfaces in Rif
    // as missing values.
    static const auto v = [] {
        std::map<std::string, std::vector<double>> m;
        FILE* f = popen((std::string(controllo_dxf::kPython) + " '" + kScriptRinf.string() + "' valori").c_str(), "r");
        if (!f) return m;
        char riga[512];
        // Each output line is a key followed by its numbers. A line must fit the buffer with its
        // terminator, 511 characters at most; the rest of a longer one would be read as a new line
        // with its own key.
        while (fgets(riga, sizeof riga, f)) {
            std::istringstream in(riga);
            std::string k;
            in >> k;
            // Reading stops at the first token that is not a number. Values are appended, so a key
            // printed twice gets one longer row.
            for (double x; in >> x;) m[k].push_back(x);
        }
        pclose(f);
        return m;
    }();
    return v;
}
// Looks up the i-th number, counted from 0, of a key's row. An unknown key or a row too short
// records a test failure naming the key, without ending the test.
double Rif(const std::string& k, std::size_t i = 0)
{
    const auto& m = Riferimento();
    const auto it = m.find(k);
    if (it == m.end() || i >= it->second.size()) {
        ADD_FAILURE() << "valore di riferimento mancante: " << k;
        // NaN fails every comparison, so an EXPECT_NEAR fed with it fails as well instead of
        // passing on a made-up number.
        return NAN;
    }
    return it->second[i];
}

// The jacket used by the column tests. They pair it with a 30 × 50 section and a cover of 3;
// changing a value here also moves the script's "camicia" rows out of step with the drawing.
vantor2::Consolidamento_Record Camicia()
{
    vantor2::Consolidamento_Record r;
    r.Tipo = 15;
    r.Nome = "Camicia";
    r.R[1] = r.R[2] = 10;
    r.B[1] = 16;
    r.B[2] = 14;
    r.B[4] = 2;
    r.B[6] = 10;
    r.B[7] = 8;
    // These two are material numbers, concrete then steel: the material box test sets them to 2
    // and 3 and expects the names stored at those rows.
    r.B[8] = r.B[9] = 1;
    r.B[10] = 5;
    r.B[11] = 10;
    return r;
}

// A 30 × 60 beam's strengthening of kind 16 to 19 (bars Ø16, corners Ø12,
// 2 side bars Ø10 per side, stirrups Ø8).
vantor2::Consolidamento_Record Trave(int tipo)
{
    vantor2::Consolidamento_Record r;
    r.Tipo = static_cast<uint8_t>(tipo);
    r.B[1] = 12, r.B[2] = 16, r.B[3] = 2, r.B[4] = 3, r.B[5] = 10, r.B[6] = 2, r.B[7] = 10, r.B[8] = 8;
    // Only the R entries depend on the kind; the bars set above are common to all four. Kind 19
    // has no case of its own, so any number outside 16 to 18 gets its values: pass 16 to 19 only.
    switch (tipo) {
    case 16: r.R[1] = r.R[2] = 10, r.R[3] = 15, r.R[4] = 20; break;
    case 17: r.R[1] = r.R[2] = r.R[3] = r.R[4] = 10; break;
    case 18: r.R[1] = 20, r.R[2] = r.R[3] = 10; break;
    default: r.R[1] = 40, r.R[2] = 30, r.R[3] = 40; break;
    }
    return r;
}

// The values go by position: web width 40, the two footing wings 30 and 30, footing thickness 40,
// web height 60. The example test below builds the same shape through D[1] to D[3], H[1] and H[2].
checks::TSezioneTraveFond SezioneFond() { return {40, 30, 30, 40, 60}; }

checks::TConsolTraveFond Fondazione()
{
    vantor2::Consolidamento_Record r;
    r.Tipo = vantor2::ctAllargamentoSezione;
    r.BaseSx = r.BaseDx = 30;
    r.AltezzaAllargamento = 80;
    r.BarreAllargamento[1] = 1;
    r.BarreAllargamento[2] = 2;
    r.BarreAllargamento[3] = 16;
    r.BarreAllargamento[4] = 14;
    r.BarreAllargamento[5] = 1;
    r.BarreAllargamento[6] = 12;
    r.BarreAllargamento[7] = 10;
    r.TipoCollegamento = 3;
    // The record is turned into the drawing's input here. The connection's position and its
    // through bars are then set on the result, so they must follow this call.
    auto f = checks::CaricaConsolTraveFond(r, SezioneFond(), 4, {1, 20, 1200, 1});
    f.PosEstradColl = 10;
    f.ArmCollBarrPass = {16, 20};
    return f;
}

// Collects the entities of one kind on one layer in drawing order, which lets a caller pair the
// i-th circle with the i-th bar. The pointers refer to the reader's own entities: keep the reader
// alive and add nothing to it while they are in use.
std::vector<const vantor::DxfEntita*> Entita(vantor::TDXFReaderD& d, const std::string& layer, vantor::DxfTipo t)
{
    std::vector<const vantor::DxfEntita*> v;
    for (int i = 1; i <= d.Count(); ++i)
        if (d.Entity(i).layer == layer && d.Entity(i).tipo == t) v.push_back(&d.Entity(i));
    return v;
}

// The detail draws the list the checks take: one circle per bar at its
// position, of radius Ø/20, and no other circle on the bar layer.
TEST(RinforziDettagli, CamiciaDisegnaLeBarreDelleVerifiche)
{
    vantor2::TSezione sez;
    sez.Forma = 'R';
    sez.D[1] = 30;
    sez.D[2] = 50;
    const auto verifica = checks::CalcolaSezioneConsolidataCA(Camicia(), sez, 3, 0, 0, 0);
    TContestoDisegno ctx;
    vantor::TDXFReaderD d;
    // With an origin away from zero, a translation that is lost or applied twice shows up in the
    // comparisons below.
    const float x0 = 100, y0 = 200;
    TDisegnoConsolidamento dis;
    // Drawing goes in two steps: the shapes are first gathered in a plain list, then written
    // through TControlloDxf into the reader. The entities are inspected in memory, with no file
    // written.
    DisegnaSezioneConsolidataCA(dis, 30, 50, x0, y0, 3, Camicia(), 0);
    ScriviDisegnoConsolidamento(ctx, TControlloDxf(d), dis);
    const auto cerchi = Entita(d, "Dulma_ArmLong", vantor::DxfTipo::Cerchio);
    // This has to be an ASSERT: the loop below indexes the bar list by circle number and would run
    // past its end if the drawing had more circles.
    ASSERT_EQ(cerchi.size(), verifica.Ferri.size());
    ASSERT_EQ(static_cast<double>(cerchi.size()), Rif("camicia.n"));
    for (std::size_t i = 0; i < cerchi.size(); ++i) {
        const auto& b = verifica.Ferri[i];
        const auto& c = *cerchi[i];
        // The check measures bars from the section's centre, the drawing from its lower left
        // corner, hence half of 30 and half of 50. A bar at (0, 0) is drawn at (115, 225).
        EXPECT_NEAR(c.punti[0].X, b.X + x0 + 15, 0.01);
        EXPECT_NEAR(c.punti[0].Y, b.Y + y0 + 25, 0.01);
        // The radius is recovered from the bar's area in cm²: a Ø16 bar has 2.01, and √(2.01/π) =
        // 0.8 = 16/20.
        EXPECT_NEAR(c.raggio, std::sqrt(b.Area / M_PI), 1e-4);
        // The script's row for each bar holds x, y and radius, with x and y relative to the
        // corner, so the origin is taken off before comparing.
        const std::string k = "camicia.c" + std::to_string(i);
        EXPECT_NEAR(c.punti[0].X - x0, Rif(k, 0), 1e-4);
        EXPECT_NEAR(c.punti[0].Y - y0, Rif(k, 1), 1e-4);
        EXPECT_NEAR(c.raggio, Rif(k, 2), 1e-5);
    }
    // The detached stirrups' callouts.
    std::vector<std::string> testi;
    for (const auto* t : Entita(d, "Dulma_ArmTrasv", vantor::DxfTipo::Testo)) testi.push_back(t->testo);
    const std::string corrente = "Ø 8 L = " + std::to_string(int(Rif("camicia.staffa"))) + " cm";
    EXPECT_NE(std::find(testi.begin(), testi.end(), corrente), testi.end());
    EXPECT_NE(std::find(testi.begin(), testi.end(), "Ø 10 L = 258 cm (Staffe Nodo)"), testi.end());
}

TEST(RinforziDettagli, TraveFondazioneAllargata)
{
    TContestoDisegno ctx;
    vantor::TDXFReaderD d;
    TDisegnoConsolidamento dis;
    const auto g = DisegnaSezioneTraveFondConsolidata(dis, SezioneFond(), 0, 0, Fondazione());
    ScriviDisegnoConsolidamento(ctx, TControlloDxf(d), dis);
    // The drawn circles and the bar list are counted apart because the widening's side bars are
    // drawn without being listed; the two totals need not agree.
    EXPECT_EQ(static_cast<double>(Entita(d, "Dulma_ArmLong", vantor::DxfTipo::Cerchio).size()), Rif("fond.cerchi"));
    EXPECT_EQ(g.Lista.Barre.size(), 20u);
    // Two pile stubs on the piles' layer.
    EXPECT_EQ(Entita(d, "Dulma_Pali", vantor::DxfTipo::Polilinea).size(), 2u);
}

TEST(RinforziDettagli, RiquadroMateriali)
{
    nubrel::TInputMovra m;
    auto& c = m.EditorMateriali.Cls(2);
    // The box shows these strengths divided by ten: 250 and 300 become "C25/30".
    c.fck = 250;
    c.Rck = 300;
    m.EditorMateriali.AcciaioArm(3).Nome = "B450C";
    auto r = Camicia();
    r.B[8] = 2;
    r.B[9] = 3;
    TContestoDisegno ctx;
    vantor::TDXFReaderD d;
    TDisegnoConsolidamento dis;
    DisegnaMaterialiConsolidamento(dis, m, 0, 0, r);
    ScriviDisegnoConsolidamento(ctx, TControlloDxf(d), dis);
    std::vector<std::string> t;
    for (int i = 1; i <= d.Count(); ++i)
        if (d.Entity(i).tipo == vantor::DxfTipo::Testo) t.push_back(d.Entity(i).testo);
    // The texts come in drawing order: title, concrete, steel, then four lines of note, the last
    // at index 6.
    ASSERT_EQ(t.size(), 7u);
    EXPECT_EQ(t[0], "MATERIALI CONSOLIDAMENTI");
    EXPECT_EQ(t[1], "Cls = C25/30");
    EXPECT_EQ(t[2], "Acciaio = B450C");
    EXPECT_EQ(t[6], "e l'impiego di ancorante chimico.");
    // Another kind: the title and the note only.
    r.Tipo = 13;
    // A fresh reader is needed, since the first still holds its seven texts. The count of 5 covers
    // entities of every kind: the title and the four note lines.
    vantor::TDXFReaderD d2;
    TDisegnoConsolidamento dis2;
    DisegnaMaterialiConsolidamento(dis2, m, 0, 0, r);
    ScriviDisegnoConsolidamento(ctx, TControlloDxf(d2), dis2);
    EXPECT_EQ(d2.Count(), 5);
}

// The existing-building example with a jacketed column and a widened
// foundation beam added by the model's operations (on a copy of its model:
// the shared one stays as the other tests read it): both details draw, with
// the bars the checks take.
TEST(RinforziDettagli, EsempioEsistenteConCamiciaETraveFondazione)
{
    auto& e = esempio_disegni::EsempioCalcolato("esempio_esistente.mvq");
    nubrel::TInputMovra m;
    bool conv = false;
    int esito = -1;
    m.ApriFile(e.Base, false, conv, esito);
    // Zero stands for "not found yet" and ends both loops at the first match. Storeys count from 0
    // and elements from 1, both up to and including their number. The column must be rectangular
    // and its section must accept kind 15.
    int sCol = 0;
    for (int p = 0; p <= m.GestioneAste.numPiani() && !sCol; ++p)
        for (int n = 1; n <= m.GestioneAste.numElementi(p) && !sCol; ++n) {
            const auto a = m.GestioneAste.getAsta1(p, n);
            if (!nubrel::AstaOrizzontale(a.TipoAsta) && m.EditorTipologie.Tipologia(a.Sezione).Forma == 'R' &&
                movra::ConsolidamentoAdattoSezione(m, a.Sezione, 15))
                sCol = a.Sezione;
        }
    ASSERT_GT(sCol, 0);
    auto camicia = movra::NuovoConsolidamento(vantor2::ctAllargamentoPilastro);
    camicia.Nome = "Camicia 10 cm";
    // Two steps: the record is added to the model's list of strengthening types, and the number
    // returned is then assigned to the section. The local copy is kept to recompute the expected
    // bars later.
    movra::ImpostaConsolidamentiSezione(m, sCol, {movra::AggiungiTipoConsolidamento(m, camicia)});
    // A foundation beam at the foot between the first two fixed lines: an
    // inverted tee, web 40 × 60 on a footing 30 + 40 + 30 wide and 40 thick,
    // widened 20 cm each side to 50 cm height (the type's defaults).
    vantor2::TSezione tf = m.EditorTipologie.Tipologia(sCol);
    tf.Nome = "TF 40x100";
    tf.Forma = 'F';
    tf.Fondazione = true;
    // The type was copied after the jacket had been assigned to the column, so without clearing
    // these two fields the foundation beam would carry the column's jacket.
    tf.NumConsolidamenti = 0;
    tf.Consolidamenti = {};
    // Clears the column's own sizes, so that none is left in an entry the tee does not set.
    tf.D = {};
    tf.D[1] = 40;
    tf.D[2] = tf.D[3] = 30;
    tf.H[1] = 40;
    tf.H[2] = 60;
    const int sFond = m.AggiungiTipologia(tf);
    // Between two fixed lines with no beam at the foot yet.
    bool inserita = false;
    for (int f = 2; f <= 6 && !inserita; ++f) {
        try {
            m.InserisciTrave(1, f, 0, sFond);
            inserita = true;
        } catch (const vantor::EMovra&) {
        }
    }
    ASSERT_TRUE(inserita);
    const float web = tf.D[1];
    auto allarg = movra::NuovoConsolidamento(vantor2::ctAllargamentoSezione);
    allarg.Nome = "Allargamento 20 cm";
    movra::ImpostaConsolidamentiSezione(m, sFond, {movra::AggiungiTipoConsolidamento(m, allarg)});

    const auto d = DettagliConsolidamentiModello(m);
    // The streamed text is evaluated only when the expectation fails, so front() is never called
    // on an empty list.
    EXPECT_TRUE(d.Avvisi.empty()) << d.Avvisi.front();
    ASSERT_EQ(d.Dettagli, 2);
    // One circle on the bar layer per listed bar at its place, plus the
    // widening's side bars (drawn only); the column's at its jacket.
    const auto& col = m.EditorTipologie.Tipologia(sCol);
    const auto lista = checks::CalcolaSezioneConsolidataCA(camicia, col, static_cast<float>(
                           m.DatiGenModello.StrutturaDatiGenerali.Materiali.Copriferri[3]), 0, 0, 0);
    // The order of the two details is not assumed: the column's place is found and the other index
    // follows as 1 - ic. This holds only with exactly two details, which the ASSERT above ensures.
    const std::size_t ic = d.Sezioni[0] == sCol ? 0 : 1, jf = 1 - ic;
    ASSERT_EQ(d.Sezioni[jf], sFond);
    ASSERT_EQ(d.Barre[ic].size(), lista.Ferri.size());
    std::size_t cerchi = 0;
    for (const auto& k : d.Disegno.Cerchi) cerchi += k.Livello == checkdata::GDL_LIV_VuVID_ArmLong;
    EXPECT_GE(cerchi, d.Barre[0].size() + d.Barre[1].size());
    for (std::size_t i = 0; i < lista.Ferri.size(); ++i) {
        const auto& b = d.Barre[ic][i];
        // A detail's circles for its listed bars lie one after the other from PrimoCerchio, in
        // list order. The positions in Barre are already those on the sheet, so no offset is
        // added.
        const auto& k = d.Disegno.Cerchi[d.PrimoCerchio[ic] + i];
        EXPECT_NEAR(k.Centro.X, b.X, 1e-4);
        EXPECT_NEAR(k.Centro.Y, b.Y, 1e-4);
        EXPECT_NEAR(k.Raggio, std::sqrt(lista.Ferri[i].Area / M_PI), 1e-4);
    }
    // The widening: 2 × (3 corner bars of the upper stirrup + 2 top + 2
    // bottom corner bars of the outer one), the type having no intermediate bars.
    EXPECT_EQ(d.Barre[jf].size(), 14u);
    EXPECT_GT(web, 0);

    const fs::path dir = fs::path(MOVRA_TEST_TMP) / "drawings" / "rinforzi_esempio";
    // Emptying the folder first keeps a DXF left by an earlier run from being checked in place of
    // this one.
    fs::remove_all(dir);
    fs::create_directories(dir);
    const fs::path dxf = dir / "consolidamenti_esempio.dxf";
    TContestoDisegno ctx;
    vantor::TDXFReaderD w;
    NuovoDisegnoDxf(ctx, TControlloDxf(w));
    ScriviDisegnoConsolidamento(ctx, TControlloDxf(w), d.Disegno);
    ASSERT_TRUE(w.WriteDXF(dxf.string(), false, 4, 2000)) << w.UltimoErrore();
    const auto ok = controllo_dxf::Controlla(dxf);
    // A check that could not be run is reported as skipped, with its log, and ends the test before
    // the result is judged.
    if (ok.saltato) { GTEST_SKIP() << ok.log; }
    EXPECT_TRUE(ok.ok) << ok.log;
}

// Beside the section: the jacket's ties with their callout, the starter
// bar of a beam strengthened below, the rib's U stirrup.
TEST(RinforziDettagli, LegatureRipreseStaffaU)
{
    auto testi = [](const TDisegnoConsolidamento& d) {
        std::vector<std::string> t;
        for (const auto& x : d.Testi) t.push_back(x.Testo);
        return t;
    };
    // Whole strings are compared, so the spacing counts: the stirrup callout reads "Ø 8 L = " but
    // the starter bar's "1Ø16 L= ".
    auto ha = [](const std::vector<std::string>& t, const std::string& s) {
        return std::find(t.begin(), t.end(), s) != t.end();
    };
    TDisegnoConsolidamento col;
    DisegnaSezioneConsolidataCA(col, 30, 50, 0, 0, 3, Camicia(), 0);
    // The row holds the number of ties, then their spacing: 3 and 20, for instance, would give
    // "3Ø8/20cm".
    EXPECT_TRUE(ha(testi(col), std::to_string(int(Rif("camicia.legature", 0))) + "Ø8/" +
                                   std::to_string(int(Rif("camicia.legature", 1))) + "cm"));
    const auto t16 = Trave(16);
    TDisegnoConsolidamento d16;
    DisegnaSezioneConsolidataCA(d16, 30, 60, 0, 0, 3, t16, 0);
    const auto x16 = testi(d16);
    // Of the row's three values the first two are expected as texts of their own, and the third as
    // the length in the callout.
    EXPECT_TRUE(ha(x16, std::to_string(int(Rif("k16.ripresa", 0)))));
    EXPECT_TRUE(ha(x16, std::to_string(int(Rif("k16.ripresa", 1)))));
    EXPECT_TRUE(ha(x16, "1Ø16 L= " + std::to_string(int(Rif("k16.ripresa", 2))) + "cm / 100 cm"));
    const auto t19 = Trave(19);
    TDisegnoConsolidamento d19;
    DisegnaSezioneConsolidataCA(d19, 30, 60, 0, 0, 3, t19, 0);
    const auto x19 = testi(d19);
    EXPECT_TRUE(ha(x19, std::to_string(int(Rif("k19.staffaU", 0)))));
    EXPECT_TRUE(ha(x19, std::to_string(int(Rif("k19.staffaU", 1)))));
    EXPECT_TRUE(ha(x19, "Ø 8 L = " + std::to_string(int(Rif("k19.staffaU", 2))) + " cm"));
    // No ties asked: nothing drawn, no callout.
    TDisegnoConsolidamento vuoto;
    DisegnaLegature(vuoto, 0, {}, {}, 16, 8, 'V', 0, 0, 0, true, 30);
    EXPECT_TRUE(vuoto.Polilinee.empty() && vuoto.Testi.empty());
}

// The parameters are the detail's name and the DXF writer: "gr" selects the vantor reader,
// anything else the kestra one.
class DettaglioRinforzoDxf : public ::testing::TestWithParam<std::pair<const char*, const char*>> {};

TEST_P(DettaglioRinforzoDxf, ControlloDxf)
{
    const std::string caso = GetParam().first, be = GetParam().second;
    // The writer is part of the folder's name because the jacket runs through both; sharing a
    // folder, one run would delete the other's files.
    const fs::path dir = fs::path(MOVRA_TEST_TMP) / "drawings" / ("rinforzi_" + caso + "_" + be);
    fs::remove_all(dir);
    fs::create_directories(dir);
    const fs::path dxf = dir / ("dettaglio_" + caso + ".dxf");
    TContestoDisegno ctx;
    // Taking the common wrapper lets both writers receive the same calls, so a difference between
    // their files comes from the writer and not from the drawing.
    auto disegna = [&](const TControlloDxf& c) {
        NuovoDisegnoDxf(ctx, c);
        TDisegnoConsolidamento dis;
        // A name starting with k carries the kind in its digits: "k16" gives Trave(16). Any name
        // other than "camicia" that does not start with k draws the foundation beam.
        if (caso == "camicia")
            DisegnaSezioneConsolidataCA(dis, 30, 50, 0, 0, 3, Camicia(), 0);
        else if (caso[0] == 'k')
            DisegnaSezioneConsolidataCA(dis, 30, 60, 0, 0, 3, Trave(std::stoi(caso.substr(1))), 0);
        else
            DisegnaSezioneTraveFondConsolidata(dis, SezioneFond(), 0, 0, Fondazione());
        ScriviDisegnoConsolidamento(ctx, c, dis);
    };
    if (be == "gr") {
        vantor::TDXFReaderD d;
        disegna(TControlloDxf(d));
        ASSERT_TRUE(d.WriteDXF(dxf.string(), false, 4, 2000)) << d.UltimoErrore();
    } else {
        kestra::TDXFReaderD_vd d;
        disegna(TControlloDxf(d));
        ASSERT_TRUE(d.WriteDXF(dxf.string(), 2)) << d.UltimoErrore();
    }
    const fs::path atteso = dir / "atteso.json";
    std::string log;
    ASSERT_TRUE(controllo_dxf::EseguiRiferimento(kScriptRinf, "dxf " + caso, atteso, log)) << log;
    // The DXF is not read back here: the paths of the drawing and of its expected data are handed
    // over, and both files are left on disk.
    controllo_dxf::TControlliRinviati::Aggiungi(dxf, atteso);
}

// A new k case needs matching support in the script's "dxf" mode, or the ASSERT on
// EseguiRiferimento stops it.
INSTANTIATE_TEST_SUITE_P(RinforziDettagli, DettaglioRinforzoDxf,
                         ::testing::Values(std::pair{"camicia", "gr"}, std::pair{"camicia", "vd"},
                                           std::pair{"fondazione", "gr"}, std::pair{"k16", "gr"},
                                           std::pair{"k17", "vd"}, std::pair{"k18", "gr"}, std::pair{"k19", "gr"}));

} // namespace rinforzi_dettagli_test
