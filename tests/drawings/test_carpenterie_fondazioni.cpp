// The foundation plan's rafts and piles: the raft of the walls example with
// the mesh its check designed (bars, labels, its table beside the plan), the
// same raft without check records (an outline and a note, no bars), and the
// pile scheme of six piles with its coordinate chains from the reference
// grid line. Expected values: riferimenti/carpenterie_platea.py (from the
// raft's record and the plan's dump) and riferimenti/carpenterie_schema_pali.py
// (the piles' positions and numbers worked by hand).
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <tuple>

#include "checkdata/import/UImportaFerri.h"
#include "checkdata/records/UPreferenzeVerifiche.h"
#include "checkdata/records/USolaiVerifiche.h"
#include "checkdata/records/UStruttureDatiVerifiche.h"
#include "checks/esempio_calcolato.h"
#include "checks/generation/UGeneraElementiVerifiche.h"
#include "checks/run/UVerifiche.h"
#include "drawings/carpenterie/UCarpenteria.h"
#include "modeleditor/UInputMod3D.h"
#include "modules/udf/UDF_FileUnioni.h"
#include "platform/nubrel/EsempioEdificio.h"
#include "platform/nubrel/Inputmovra.h"
#include "platform/vantor/Errori.h"
#include "platform/vantor/Flussi.h"
#include "platform/vantor2/Materiali.h"
#include "platform/vantor2/Consolidamento.h"
#include "platform/vantor2/Strati.h"
#include "support/ControlloDxf.h"
#include "support/piante_ripristinate.h"
#include "EsempioDisegni.h"

namespace carpenterie_fondazioni {

namespace fs = std::filesystem;
using drawings::carpenterie::TCarpenteria;
using drawings::carpenterie::TScalaStampa;

fs::path Area(const std::string& nome)
{
    const fs::path d = fs::path(MOVRA_TEST_TMP) / nome;
    fs::remove_all(d);
    fs::create_directories(d);
    return d;
}

fs::path Riferimento(const std::string& nome) { return fs::path(MOVRA_SOURCE_DIR) / "tests/drawings/riferimenti" / nome; }

// The plan written and checked; the dump's path.
fs::path ControllaPianta(TCarpenteria& c, const std::string& nome)
{
    c.SalvaDisegnoPiano();
    const fs::path dxf = c.NomeFile().string() + nome + ".dxf";
    fs::copy_file(c.NomeFile(), dxf, fs::copy_options::overwrite_existing);
    const auto esito = controllo_dxf::Controlla(dxf);
    if (esito.saltato)
        return {};
    EXPECT_TRUE(esito.ok) << esito.log;
    return esito.json;
}

bool Riscontro(const std::string& script, const std::vector<fs::path>& argomenti, const fs::path& d)
{
    std::string a, log;
    for (const auto& p : argomenti)
        a += controllo_dxf::Virgolette(p) + " ";
    const bool ok = controllo_dxf::EseguiRiferimento(Riferimento(script), a, d / "esito.txt", log);
    std::ifstream in(d / "esito.txt");
    const std::string uscita((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_TRUE(ok) << uscita << log;
    return ok;
}

// The example's model as the checks window leaves it: calculation and
// checks run (the shared fixture keeps the states it was saved with; put
// back at the end, the other tests of the process read them).
struct TVerificheEseguite {
    nubrel::TInputMovra& m;
    nubrel::TStatiModello prima;
    explicit TVerificheEseguite(nubrel::TInputMovra& mod) : m(mod), prima(mod.DatiGenModello.StrutturaDatiGenerali.Stati)
    {
        m.DatiGenModello.StrutturaDatiGenerali.Stati.StatoCalcolo = 2;
        m.DatiGenModello.StrutturaDatiGenerali.Stati.StatoVerifiche = 2;
    }
    ~TVerificheEseguite() { m.DatiGenModello.StrutturaDatiGenerali.Stati = prima; }
};

TEST(CarpenterieFondazioni, PlateaConLeArmatureDellaVerificaESuaTabella)
{
    auto& e = esempio_disegni::EsempioCalcolato("esempio_pareti.mvq");
    // The plans this test saves into the shared example are put back.
    prove::TPianteRipristinate piante(e.Base);
    TVerificheEseguite stati(e.Modello);
    checkdata::ImpostaNomeFileTmp(e.Base);
    const auto& m = e.Modello;
    int piano = -1;
    for (int s = 0; s <= m.DatiGenModello.StrutturaDatiGenerali.NumPiani && piano < 0; ++s)
        if (m.SolaiPlatee.numElementi(s) > 0)
            piano = s;
    ASSERT_GE(piano, 0);
    ASSERT_EQ(m.SolaiPlatee.numElementi(piano), 1);
    const auto sol = m.SolaiPlatee.getMaglia(1, piano);
    ASSERT_GT(sol.NumPlat, 0);
    const fs::path d = Area("carpenterie_platea");

    // The raft's record and its design, for the reference.
    checkdata::TPLatea p;
    {
        vantor::TFlussoFile f(e.Base.string() + ".Platee", vantor::TFlussoFile::Modo::Leggi);
        f.Posiziona(static_cast<int64_t>(sol.NumPlat - 1) * checkdata::TPLatea::Dimensione);
        p.Leggi(f);
    }
    ASSERT_EQ(p.Get<uint8_t>(checkdata::TPLatea::EsitoVerifica), checkdata::EV_OK);
    checkdata::TDatiOutput_Pia out;
    checkdata::LeggiRisultatiPlatea(0, out, p.NumPosRisultati(checkdata::TPLatea::Slu));
    // The bars along x are the check's inner layer (ArmBl_YY), those along y
    // its outer one (ArmBl_X).
    const auto* b = out.DatiArmPia.Arm_Prog_BloccoP.data();
    const auto x = checkdata::T_Arm_Prog::Leggi(b + checkdata::T_Arm_Prog::OffArmBl_YY);
    const auto y = checkdata::T_Arm_Prog::Leggi(b + checkdata::T_Arm_Prog::OffArmBl_X);
    const fs::path modello = d / "platea.json";
    {
        std::ofstream o(modello);
        o << "{\"contorno\": [";
        for (int k = 1; k <= sol.NumVertici; ++k) {
            const auto f = m.FiliFissi.getFilo(sol.Vertici[k]);
            o << (k > 1 ? "," : "") << "[" << f.X << "," << f.Y << "]";
        }
        const auto t = out.DatiArmPia.DatiArmTaglio;
        o << "], \"numero\": " << sol.NumPlat << ", \"platea\": " << int(sol.PlateaFondazione)
          << ", \"spessore\": " << p.Get<float>(checkdata::TPLatea::Spess)
          << ", \"angolo\": " << p.Get<float>(checkdata::TPLatea::Angolo)
          << ", \"nuova\": " << p.GetBoolean(checkdata::TPLatea::Nuova_Verifica)
          << ", \"dist_arm\": " << out.DistArm_ProGraficiz << ", \"x\": [" << int(x.FiTond) << "," << x.Interax_AP << ","
          << x.Copr_Sup << "," << x.Copr_Inf << "], \"y\": [" << int(y.FiTond) << "," << y.Interax_AP << ","
          << y.Copr_Sup << "," << y.Copr_Inf << "], \"staffe\": [" << int(t.Get<uint8_t>(1)) << ","
          << t.Get<float>(24) << "," << t.Get<float>(28) << "], \"staffe_zone\": [";
        // The links of each zone round a column (its punching legs).
        for (std::size_t k = 0; out.BPres_Bl_Sec && k < out.DatiArmPia.Arm_T_Punz_BlocciSec.size(); ++k) {
            const auto& z = out.DatiArmPia.Arm_T_Punz_BlocciSec[k];
            o << (k > 0 ? "," : "") << "[" << int(z.Get<uint8_t>(1)) << "," << z.Get<float>(24) << ","
              << z.Get<float>(28) << "]";
        }
        o << "], \"su_terreno\": " << int(sol.SuTerreno) << ", \"copriferri\": ["
          << m.DatiGenModello.StrutturaDatiGenerali.Materiali.Copriferri[7] << ","
          << m.DatiGenModello.StrutturaDatiGenerali.Materiali.Copriferri[6] << "]}";
    }

    // The bars and labels on the plan.
    TCarpenteria c(m);
    c.NomeFileTmp = e.Base;
    c.PianoCorrente = piano;
    c.CarpentOpz.Opz.Pla_Sch = false;
    ASSERT_EQ(c.GeneraCarpenteria(true), TCarpenteria::TEsito::Generata);
    const fs::path dump = ControllaPianta(c, "_platea");
    if (dump.empty()) {
        GTEST_SKIP() << "strumenti del controllo DXF mancanti";
    }
    Riscontro("carpenterie_platea.py", {modello, dump}, d);

    // As a scheme: the raft's name on the plan, the edge's detail in the
    // raft's box below it (its block's entities, with the storey's beams
    // and walls the edge may stand on, for the reference).
    TCarpenteria sch(m);
    sch.NomeFileTmp = e.Base;
    sch.PianoCorrente = piano;
    ASSERT_TRUE(sch.CarpentOpz.Opz.Pla_Sch);
    ASSERT_EQ(sch.GeneraCarpenteria(true), TCarpenteria::TEsito::Generata);
    const auto* bl = sch.DXFReader1.Disegno().TrovaBlocco("Pla_" + std::to_string(sol.NumPlat) + "_P_" + std::to_string(piano));
    ASSERT_NE(bl, nullptr);
    // The entities of the raft's box (with the mesh's grid lines and the
    // storey's beams and walls the edge may stand on, for the reference).
    const auto riquadro = [&](const vantor::DxfBlocco& blk, const fs::path& file, bool copia,
                              const TScalaStampa* scala = nullptr) {
        const auto* bl = &blk;
        const TScalaStampa& sc = scala ? *scala : sch.Scala;
        std::ofstream o(file);
        o << "{\"scala\": " << sc.IncrSezioni << ", \"fattore_testi\": " << sc.IncrIngTxt
          << ", \"scala_stampa\": " << sc.FattScala << ", \"copia\": " << (copia ? "true" : "false")
          << ", \"regione\": ";
        // The governing region of denser bars, when the check has regions.
        const std::size_t k = out.DatiVerifiche.Ver_BlokSec.data()[0];
        if (out.BPres_Bl_Sec && k < out.DatiArmPia.Arm_Prog_BlocchiSec.size()) {
            const auto* r = out.DatiArmPia.Arm_Prog_BlocchiSec[k].data();
            const auto rx = checkdata::T_Arm_Prog::Leggi(r + checkdata::T_Arm_Prog::OffArmBl_YY);
            const auto ry = checkdata::T_Arm_Prog::Leggi(r + checkdata::T_Arm_Prog::OffArmBl_X);
            const auto& t = out.DatiArmPia.Arm_T_Punz_BlocciSec[k];
            o << "[" << int(rx.FiTond) << "," << rx.Interax_AP << "," << rx.Copr_Sup << "," << rx.Copr_Inf << ","
              << int(ry.FiTond) << "," << ry.Interax_AP << "," << ry.Copr_Sup << "," << ry.Copr_Inf << ","
              << int(t.Get<uint8_t>(1)) << "," << t.Get<float>(24) << "," << t.Get<float>(28) << "]";
        } else {
            o << "null";
        }
        o << ", \"vertici\": [";
        for (int k = 1; k <= sol.NumVertici; ++k)
            o << (k > 1 ? "," : "") << sol.Vertici[k];
        o << "], \"fili\": [";
        for (int k = 1; k <= sol.NumVertici; ++k) {
            const auto f = m.FiliFissi.getFilo(sol.Vertici[k]);
            o << (k > 1 ? "," : "") << "[" << sol.Vertici[k] << "," << f.X << "," << f.Y << "]";
        }
        o << "], \"travi\": [";
        for (int n = 1; n <= m.Travi.numElementi(piano); ++n) {
            const auto t = m.Travi.getTrave(n, piano);
            const auto& z = m.EditorTipologie.Tipologia(t.Sezione);
            o << (n > 1 ? "," : "") << "[" << t.Filo1 << "," << t.Filo2 << ",\"" << char(z.Forma) << "\"," << z.D[1] << "]";
        }
        o << "], \"pareti\": [";
        for (int n = 1; n <= m.Muri.numElementi(piano); ++n) {
            const auto w = m.Muri.getMuro(n, piano);
            o << (n > 1 ? "," : "") << "[" << w.Filo1 << "," << w.Filo2 << "," << w.Spessore << "]";
        }
        o << "], \"testi\": [";
        bool primo = true;
        for (const auto& q : bl->entita)
            if (q.tipo == vantor::DxfTipo::Testo) {
                o << (primo ? "" : ",") << "{\"testo\": \"" << q.testo << "\", \"layer\": \"" << q.layer
                  << "\", \"x\": " << q.punti.at(0).X << ", \"y\": " << q.punti.at(0).Y
                  << ", \"altezza\": " << q.altezza << "}";
                primo = false;
            }
        o << "], \"polilinee\": [";
        primo = true;
        for (const auto& q : bl->entita)
            if (q.tipo == vantor::DxfTipo::Polilinea) {
                o << (primo ? "" : ",") << "{\"layer\": \"" << q.layer << "\", \"punti\": [";
                for (std::size_t k = 0; k < q.punti.size(); ++k)
                    o << (k ? "," : "") << "[" << q.punti[k].X << "," << q.punti[k].Y << "]";
                o << "]}";
                primo = false;
            }
        o << "], \"linee\": [";
        primo = true;
        for (const auto& q : bl->entita)
            if (q.tipo == vantor::DxfTipo::Linea) {
                o << (primo ? "" : ",") << "{\"layer\": \"" << q.layer << "\", \"da\": [" << q.punti[0].X << ","
                  << q.punti[0].Y << "], \"a\": [" << q.punti[1].X << "," << q.punti[1].Y << "]}";
                primo = false;
            }
        o << "], \"cerchi\": " << std::count_if(bl->entita.begin(), bl->entita.end(), [](const vantor::DxfEntita& q) {
            return q.tipo == vantor::DxfTipo::Cerchio && q.layer == "PLATEE_FERRI_D2";
        }) << "}";
    };
    const fs::path blocco = d / "particolare.json";
    riquadro(*bl, blocco, false);
    if (ControllaPianta(sch, "_particolare").empty()) {
        GTEST_SKIP() << "strumenti del controllo DXF mancanti";
    }
    Riscontro("carpenterie_platea.py", {modello, dump, blocco}, d);

    // Without the bars in the mesh: the raft's copy in the box with its
    // grid-line marks, bars and axes; on the plan its outline and name only.
    TCarpenteria cp(m);
    cp.NomeFileTmp = e.Base;
    cp.PianoCorrente = piano;
    cp.CarpentOpz.Opz.Pla_FerriInMaglia = false;
    ASSERT_EQ(cp.GeneraCarpenteria(true), TCarpenteria::TEsito::Generata);
    const auto* blc = cp.DXFReader1.Disegno().TrovaBlocco("Pla_" + std::to_string(sol.NumPlat) + "_P_" + std::to_string(piano));
    ASSERT_NE(blc, nullptr);
    for (const auto& q : cp.DXFReader1.Disegno().entita)
        EXPECT_TRUE(q.layer != "PLATEE_FERRI_D1" && q.layer != "PLATEE_FERRI_D2") << "ferro sulla pianta";
    const fs::path copia = d / "copia.json";
    riquadro(*blc, copia, true);
    if (ControllaPianta(cp, "_copia").empty()) {
        GTEST_SKIP() << "strumenti del controllo DXF mancanti";
    }
    Riscontro("carpenterie_platea.py", {modello, dump, copia}, d);

    // At 1:100 the title is 30 high: the box's header row grows to hold it
    // (it stayed 20 high, the title over its line).
    TCarpenteria cento(m);
    cento.NomeFileTmp = e.Base;
    cento.PianoCorrente = piano;
    cento.Scala.Imposta("1:100");
    ASSERT_EQ(cento.GeneraCarpenteria(true), TCarpenteria::TEsito::Generata);
    ASSERT_EQ(cento.Scala.FattScala, 100);
    const auto* blk = cento.DXFReader1.Disegno().TrovaBlocco("Pla_" + std::to_string(sol.NumPlat) + "_P_" +
                                                             std::to_string(piano));
    ASSERT_NE(blk, nullptr);
    const fs::path cento_json = d / "cento.json";
    riquadro(*blk, cento_json, false, &cento.Scala);
    if (ControllaPianta(cento, "_cento").empty()) {
        GTEST_SKIP() << "strumenti del controllo DXF mancanti";
    }
    Riscontro("carpenterie_platea.py", {modello, dump, cento_json}, d);

    // Without the raft's check record: its outline and the reason, no bar
    // of a mesh nobody designed, no table.
    TCarpenteria senza(m);
    senza.NomeFileTmp = d / "senza_verifiche";
    senza.PianoCorrente = piano;
    senza.DisegnaArmaturePlatee();
    senza.DisegnaTabelleArmaturePlatee();
    std::map<std::string, int> perLivello;
    bool nota = false;
    for (const auto& q : senza.DXFReader1.Disegno().entita) {
        ++perLivello[q.layer];
        nota = nota || q.testo == "Platea 1: senza verifica, armature non disegnate";
    }
    EXPECT_TRUE(nota);
    EXPECT_EQ(perLivello["Platee"], 1);
    EXPECT_EQ(perLivello.count("PLATEE_FERRI_D1") + perLivello.count("PLATEE_FERRI_D2") + perLivello.count("0"), 0u);

    // Checks not run: the slab's outline and the reason, on the plan too.
    e.Modello.DatiGenModello.StrutturaDatiGenerali.Stati.StatoVerifiche = 1;
    TCarpenteria nv(m);
    nv.NomeFileTmp = e.Base;
    nv.PianoCorrente = piano;
    ASSERT_EQ(nv.GeneraCarpenteria(true), TCarpenteria::TEsito::Generata);
    perLivello.clear();
    nota = false;
    for (const auto& q : nv.DXFReader1.Disegno().entita) {
        ++perLivello[q.layer];
        nota = nota || q.testo == "Platea 1: calcolo e verifiche non eseguiti, armature non disegnate";
    }
    EXPECT_TRUE(nota);
    EXPECT_EQ(perLivello["Platee"], 1);
    EXPECT_EQ(perLivello.count("PLATEE_FERRI_D1") + perLivello.count("PLATEE_FERRI_D2"), 0u);
}

// The raft table's cells: the main mesh ø12/20.7 with covers 4 and 3.5
// (longest bars 1187.9 and 790.2 -> 1187, 790), two regions: the first
// with bars of direction 2 only (length 0.5 in direction 1: "-" in its six
// cells), the second with none longer than 1 (no row); links ø8 at 40
// along and 30 across, the first region's links of diameter 1 left out,
// the second's (ø10 at 25) listed as region 2. Every
// value by hand from the design: spacings as designed, to the hundredth
// (20.7, 10.2, 40.4, 29.6: cut or rounded to the centimetre they read 20,
// 10, 40 and 30, a spacing wider than designed), covers "%1.1f".
TEST(CarpenterieTabelle, CelleDellaTabellaDellaPlatea)
{
    using drawings::carpenterie::TRegioneTabellaPlatea;
    using drawings::carpenterie::TStaffeTabellaPlatea;
    checkdata::T_Arm_Prog x, y, rx, ry;
    x.FiTond = 12, x.Interax_AP = 20.7f, x.Copr_Sup = 4, x.Copr_Inf = 3.5f;
    y = x;
    y.FiTond = 10;
    rx = x, ry = y;
    ry.FiTond = 16, ry.Interax_AP = 10.2f;
    const std::vector<TRegioneTabellaPlatea> regioni = {{rx, ry, 0, 410}, {rx, ry, 1, 1}};
    const auto c = drawings::carpenterie::CelleTabellaPlatea("Platea  1", "Platea ", {x, y, 1187, 790}, regioni,
                                                             {8, 40.4, 29.6}, {{1, 20, 20}, {10, 25, 25}});
    const auto testi = [&](std::size_t r) {
        std::vector<std::string> t;
        for (const auto& k : c.at(r))
            t.push_back(k.Testo);
        return t;
    };
    ASSERT_EQ(c.size(), 11u); // 5 headings, main mesh, one region, 2 headings and 2 rows of links
    for (const auto& r : c)
        EXPECT_EQ(r.size(), 13u);
    // The title and the first heading over the 13 columns.
    for (std::size_t r : {0u, 1u})
        for (std::size_t k = 0; k < 13; ++k)
            EXPECT_EQ(c[r][k].Unita, k < 12) << r << "/" << k;
    EXPECT_EQ(c[0][0].Altezza, 16);
    EXPECT_EQ(c[0][0].Allineamento, "LC");
    // "Direzione 1" over 1..6, "Direzione 2" over 7..12.
    for (std::size_t k = 0; k < 13; ++k)
        EXPECT_EQ(c[2][k].Unita, (k >= 1 && k < 6) || (k >= 7 && k < 12)) << k;
    EXPECT_EQ(testi(5), (std::vector<std::string>{"Platea ", "12", "1187", "4.0", "20.7", "3.5", "20.7", "10", "790",
                                                  "4.0", "20.7", "3.5", "20.7"}));
    for (std::size_t k = 1; k < 13; ++k)
        EXPECT_EQ(c[5][k].Allineamento, "RC");
    EXPECT_EQ(testi(6), (std::vector<std::string>{"1", "-", "-", "-", "-", "-", "-", "16", "410", "4.0", "10.2", "3.5",
                                                  "10.2"}));
    EXPECT_EQ(testi(7)[0], "Armatura a taglio/punzonamento");
    EXPECT_EQ(testi(8)[2], "Interasse 1[cm]");
    EXPECT_TRUE(c[8][2].Unita && !c[8][3].Unita && c[8][4].Unita && c[8][6].Unita && !c[8][12].Unita);
    EXPECT_EQ(testi(9), (std::vector<std::string>{"Platea ", "8", "40.4", "", "29.6", "", "", "", "", "", "", "", ""}));
    EXPECT_EQ(testi(10), (std::vector<std::string>{"2", "10", "25", "", "25", "", "", "", "", "", "", "", ""}));
    // A region's punching links where the raft needs none: the links'
    // headings, the raft's row "-" and the region's row (they were left out
    // with the raft's, a designed leg on no sheet). Without any links the
    // table ends with its bending rows.
    const auto s = drawings::carpenterie::CelleTabellaPlatea("Platea  1", "Platea ", {x, y, 1187, 790}, {}, {}, {{10, 25, 25}});
    ASSERT_EQ(s.size(), 10u);
    const auto testiS = [&](std::size_t r) {
        std::vector<std::string> t;
        for (const auto& k : s.at(r))
            t.push_back(k.Testo);
        return t;
    };
    EXPECT_EQ(testiS(6)[0], "Armatura a taglio/punzonamento");
    EXPECT_EQ(testiS(8), (std::vector<std::string>{"Platea ", "-", "-", "", "-", "", "", "", "", "", "", "", ""}));
    EXPECT_EQ(testiS(9), (std::vector<std::string>{"1", "10", "25", "", "25", "", "", "", "", "", "", "", ""}));
    for (const auto& regioni : {std::vector<TStaffeTabellaPlatea>{}, {{1, 20, 20}}, {{10, 25, 0}}})
        EXPECT_EQ(drawings::carpenterie::CelleTabellaPlatea("Platea  1", "Platea ", {x, y, 1187, 790}, {}, {}, regioni)
                      .size(),
                  6u);
}

// The timber raft below, its grid points 1-4 the corners (0, 0), (600, 0),
// (600, 400), (0, 400), and its check record in the folder `d`; on storey
// 1 a timber floor plate of the same panel.
void CreaPlateaLegno(nubrel::TInputMovra& m, const fs::path& d, int piano = 0)
{
    checkdata::ImpostaNomeFileTmp(d / "Archivio.mvq");
    m.nuovoFile(false);
    m.ImpostaPiano(1, "Piano 1", 300);
    for (const auto& q : {std::array<float, 2>{0, 0}, {600, 0}, {600, 400}, {0, 400}})
        m.AggiungiFiloFisso(q[0], q[1]);
    vantor2::TTipoMuraturaArmata x;
    x.Nome = "  XLAM 5 strati 200  ";
    x.Tipo = 5;
    const int tipo = m.TipiMuraturaArmata.Aggiungi(x);
    nubrel::TSol lastra;
    lastra.NumVertici = 4;
    for (int i = 1; i <= 4; ++i)
        lastra.Vertici[i] = static_cast<int16_t>(i);
    lastra.Spessore = 20;
    lastra.PlateaFondazione = piano == 0 ? 1 : 0;
    lastra.TipoPannelloLegno = 1;
    lastra.TipoMuraturaArmata = static_cast<int16_t>(tipo);
    lastra.NumPlat = 1;
    m.SolaiPlatee.Inserisci(piano, lastra, 0, true);
    {
        std::vector<uint8_t> r(checkdata::TPLatea::Dimensione, 0);
        const int32_t num = 1;
        const float sp = 20, ang = 30;
        r[checkdata::TPLatea::Piano] = static_cast<uint8_t>(piano);
        std::memcpy(r.data() + checkdata::TPLatea::NumPla, &num, 4);
        std::memcpy(r.data() + checkdata::TPLatea::Spess, &sp, 4);
        std::memcpy(r.data() + checkdata::TPLatea::Angolo, &ang, 4);
        r[checkdata::TPLatea::Mater] = 3;
        r[checkdata::TPLatea::EsitoVerifica] = checkdata::EV_OK;
        std::ofstream out(checkdata::NomeFileLavoro(".Platee"), std::ios::binary);
        out.write(reinterpret_cast<const char*>(r.data()), static_cast<std::streamsize>(r.size()));
    }
}

// A cross-laminated timber raft 600 x 400 with its local axis 1 at 30
// degrees, checked and satisfied: no bar, no label of a concrete mesh; its
// axes at the centre (300, 200) and its panel type's name 20 under them,
// across axis 1: at (300 + 20 cos(-60), 200 + 20 sin(-60)) = (310, 182.68).
// The support under a raft's edge from a beam the editor split along it:
// the edge on grid lines 1-2 (x 0..500), its beam split at x = 200. Every
// piece lies under the edge: the narrowest gives the width, so that the
// bars drawn beyond the support reach the raft along all of it. A
// foundation tee's web is Bf, another beam's base Bsup. Before, the first
// piece's width was taken: with a 50 piece before a 30 one, the raft's
// first bars stood as far off as the wide piece's face along the narrow
// piece too. Reference: riferimenti/platea_bordo_trave_spezzata.py.
TEST(CarpenterieFondazioni, AppoggioDelBordoSuTraveSpezzata)
{
    struct TCaso {
        const char* nome;
        char forma;
        float primo, secondo;
        double Bsup, Bf;
    };
    const TCaso casi[] = {{"rettangolari 50 e 30", 'R', 50, 30, 30, 0},
                          {"rettangolari 30 e 50", 'R', 30, 50, 30, 0},
                          {"rovesce, anime 60 e 40", 'F', 60, 40, 0, 40},
                          {"una sezione", 'R', 40, 40, 40, 0}};
    for (const auto& k : casi) {
        SCOPED_TRACE(k.nome);
        nubrel::TInputMovra m;
        m.nuovoFile(false);
        m.ModificaMateriali([](vantor2::TEditorMaterialiDialog& ed) { ed.Cls(1) = vantor2::MaterClsDaClasse(25, 30); });
        m.ImpostaPiano(1, "Piano 1", 300);
        for (const auto& q : {std::array<float, 2>{0, 0}, {500, 0}, {500, 400}, {0, 400}})
            m.AggiungiFiloFisso(q[0], q[1]);
        vantor2::TSezione z;
        z.Forma = static_cast<uint8_t>(k.forma);
        z.Nome = "S1";
        z.NumMateriale = z.NumMateriale2 = 1;
        z.D[1] = k.primo;
        z.D[2] = z.D[3] = 30;
        z.H[1] = 50;
        z.H[2] = 60;
        const int t1 = m.AggiungiTipologia(z);
        z.Nome = "S2";
        z.D[1] = k.secondo;
        const int t2 = m.AggiungiTipologia(z);
        const int primo = m.InserisciTrave(1, 2, 0, t1);
        const int secondo = modeleditor::SpezzaAsta(m, 0, primo, {200, 0, 0}).NumAsta;
        ASSERT_GT(secondo, 0);
        m.GestioneAste.setTipSezione(0, secondo, t2);
        nubrel::TSol maglia;
        maglia.NumVertici = 4;
        for (int i = 1; i <= 4; ++i)
            maglia.Vertici[i] = static_cast<int16_t>(i);
        double Bsup = -1, Bf = -1;
        drawings::carpenterie::AppoggioBordoPlatea(m, maglia, 0, Bsup, Bf);
        EXPECT_DOUBLE_EQ(Bsup, k.Bsup);
        EXPECT_DOUBLE_EQ(Bf, k.Bf);
    }
}

TEST(CarpenterieFondazioni, PlateaDiLegnoConIlNomeDelPannello)
{
    const fs::path d = Area("carpenterie_platea_legno");
    nubrel::TInputMovra m;
    CreaPlateaLegno(m, d);
    TVerificheEseguite stati(m);
    TCarpenteria c(m);
    c.NomeFileTmp = checkdata::NomeFileTmp();
    c.PianoCorrente = 0;
    c.CarpentOpz.Opz.Pla_Sch = false;
    ASSERT_EQ(c.GeneraCarpenteria(true), TCarpenteria::TEsito::Generata);
    const vantor::DxfEntita* nome = nullptr;
    int assi = 0;
    for (const auto& q : c.DXFReader1.Disegno().entita) {
        EXPECT_TRUE(q.layer != "PLATEE_FERRI_D1" && q.layer != "PLATEE_FERRI_D2" && q.layer != "PLATEE_INF") << q.layer;
        EXPECT_FALSE(q.tipo == vantor::DxfTipo::Testo && q.testo.rfind("H=", 0) == 0) << q.testo;
        if (q.tipo == vantor::DxfTipo::Testo && q.testo == "XLAM 5 strati 200")
            nome = &q;
        if (q.layer == "PLATEE_UCS" && q.tipo == vantor::DxfTipo::Polilinea) {
            ++assi;
            // The arrows' root (-3, -3) turned by 30 about the centre.
            const double a = 30 * 3.14159265358979323846 / 180;
            EXPECT_NEAR(q.punti[0].X, 300 - 3 * std::cos(a) + 3 * std::sin(a), 0.01);
            EXPECT_NEAR(q.punti[0].Y, 200 - 3 * std::sin(a) - 3 * std::cos(a), 0.01);
        }
    }
    EXPECT_EQ(assi, 1);
    ASSERT_NE(nome, nullptr) << "nome del tipo di pannello";
    EXPECT_EQ(nome->layer, "TITOLI");
    // Written 20 under the centre at (310, 182.68), the name lay on the
    // axes' symbol and its "1": it moves away from them across the axis 1,
    // by whole centimetres (the plan's check below finds it clear).
    const double a2 = 120 * 3.14159265358979323846 / 180; // the axis 2
    const double dx = nome->punti[0].X - 310, dy = nome->punti[0].Y - 182.68;
    const double lungo = dx * std::cos(a2) + dy * std::sin(a2);
    EXPECT_NEAR(dx * std::sin(a2) - dy * std::cos(a2), 0, 0.01);
    EXPECT_LT(lungo, -0.5);
    EXPECT_NEAR(lungo, std::round(lungo), 0.01);
    EXPECT_NEAR(nome->rotazione, 30, 1e-3);
    if (ControllaPianta(c, "_legno").empty()) {
        GTEST_SKIP() << "strumenti del controllo DXF mancanti";
    }
}

// The same raft with a foundation beam 30 x 60 along y = 190 across it,
// through its centre (from x = -300 to 700: the member's own label at its
// middle, x = 200, off the raft's texts), or the same panel as a floor plate of storey 1 with
// a wall 25 thick there: the beam's faces at y = 175 and 205 (the wall's
// at 177.5 and 202.5) ran through the panel's name at (310, 182.68). The name moves with its group along the raft's axes off
// the member's footprint: no line of the plan's beams or walls crosses it
// (tests/support/linee_sui_testi.py), and the plan passes the DXF check.
TEST(CarpenterieFondazioni, TestiDellaPlateaFuoriDaTraviEPareti)
{
    for (const bool parete : {false, true}) {
        SCOPED_TRACE(parete ? "parete" : "trave");
        const fs::path d = Area(parete ? "carpenterie_platea_parete" : "carpenterie_platea_trave");
        nubrel::TInputMovra m;
        CreaPlateaLegno(m, d, parete ? 1 : 0);
        const int f1 = m.AggiungiFiloFisso(-300, 190), f2 = m.AggiungiFiloFisso(700, 190);
        if (parete) {
            m.InserisciMuro(f1, f2, 1, 25, 0, 1);
        } else {
            vantor2::TSezione t;
            t.Forma = 'R';
            t.Nome = "T30x60";
            t.NumMateriale = t.NumMateriale2 = 1;
            t.D[1] = 30;
            t.D[2] = 60;
            m.InserisciTrave(f1, f2, 0, m.AggiungiTipologia(t));
        }
        TVerificheEseguite stati(m);
        TCarpenteria c(m);
        c.NomeFileTmp = checkdata::NomeFileTmp();
        c.PianoCorrente = parete ? 1 : 0;
        c.CarpentOpz.Opz.Pla_Sch = false;
        ASSERT_EQ(c.GeneraCarpenteria(true), TCarpenteria::TEsito::Generata);
        const vantor::DxfEntita* nome = nullptr;
        int facce = 0;
        const std::string livello = parete ? "Pareti" : "Travi";
        for (const auto& q : c.DXFReader1.Disegno().entita) {
            if (q.tipo == vantor::DxfTipo::Testo && q.testo == "XLAM 5 strati 200")
                nome = &q;
            facce += q.tipo == vantor::DxfTipo::Linea && q.layer == livello;
        }
        ASSERT_NE(nome, nullptr);
        EXPECT_GE(facce, 2) << livello;
        // Moved across the axis 1 (the axis 2 at 120 degrees) or along it
        // by whole centimetres.
        const double dx = nome->punti[0].X - 310, dy = nome->punti[0].Y - 182.68;
        EXPECT_GT(std::hypot(dx, dy), 0.5);
        const double a = 30 * 3.14159265358979323846 / 180;
        const double lungo1 = dx * std::cos(a) + dy * std::sin(a), lungo2 = -dx * std::sin(a) + dy * std::cos(a);
        EXPECT_NEAR(lungo1, std::round(lungo1), 0.01);
        EXPECT_NEAR(lungo2, std::round(lungo2), 0.01);
        EXPECT_TRUE(std::abs(lungo1) < 0.01 || std::abs(lungo2) < 0.01) << lungo1 << " " << lungo2;
        const fs::path dump = ControllaPianta(c, "_membro");
        if (dump.empty()) {
            GTEST_SKIP() << "strumenti del controllo DXF mancanti";
        }
        int codice = -1;
        const std::string incroci =
            controllo_dxf::LineeSuiTesti({c.NomeFile().string() + "_membro.dxf"}, livello, codice, 0.25, "TITOLI");
        EXPECT_EQ(codice, 0) << incroci;
        EXPECT_NE(incroci.find("@@totale 0\n"), std::string::npos) << incroci;
    }
}

// Three caps of 2 piles of D 50 (cap 250 x 100) on the grid points (0, 0),
// (600, 200) and (300, 500), the columns and loads of the pile-cap plan's test.
void CreaSeiPaliLati(nubrel::TInputMovra& m, float B, float L)
{
    m.nuovoFile(false);
    m.ModificaMateriali([](vantor2::TEditorMaterialiDialog& ed) {
        ed.Cls(1) = vantor2::MaterClsDaClasse(25, 30);
        ed.AcciaioArm(1) = vantor2::AcciaioB450C();
    });
    vantor2::TSezione p;
    p.Forma = 'R';
    p.Nome = "P30x30";
    p.NumMateriale = p.NumMateriale2 = 1;
    p.D[1] = p.D[2] = 30;
    const int tp = m.AggiungiTipologia(p);
    m.ImpostaPiano(1, "Piano 1", 300);
    m.ModificaDatiGenerali([](nubrel::TStrutturaDatiGenerali& dg) {
        dg.Sito.ZonaSismica = 0;
        dg.Azioni.NumAzioniUtente = 1;
        dg.Azioni.Nomi[1] = "Carico";
        dg.Azioni.Tipi[1] = 1;
    });
    vantor2::TColStrato c;
    c.Nome = "Sabbie";
    c.NumStrati = 1;
    auto& s = c.Strati[1];
    s.Val[vantor2::TStrato::Spessore] = 2500;
    s.Val[vantor2::TStrato::PesoVolume] = 1800;
    s.Val[vantor2::TStrato::PesoVolumeSommerso] = 900;
    s.Val[vantor2::TStrato::AngoloAttrito] = 30;
    s.Val[vantor2::TStrato::ModuloElastico] = 100000;
    s.Val[vantor2::TStrato::ModuloTaglio] = 100;
    s.Val[vantor2::TStrato::OCR] = 1;
    s.Val[vantor2::TStrato::Poisson] = 0.3f;
    const int colonna = m.ColonneStratigrafiche->aggiungiColonna(c);
    vantor2::TTipologiaPlinti t;
    t.Nome = "Plinto su 2 pali";
    t.NumMatCls = t.NumMatAcc = 1;
    t.Tipo = 1;
    t.B = B;
    t.L = L;
    t.H = 90;
    t.NumPali = 2;
    t.DiametroPalo = 50;
    t.LunghezzaPalo = 1200;
    const int tipo = m.EditorTipologiePlinti.Aggiungi(t);
    const float punti[3][2] = {{0, 0}, {600, 200}, {300, 500}};
    for (int k = 1; k <= 3; ++k) {
        m.AggiungiFiloFisso(punti[k - 1][0], punti[k - 1][1]);
        m.InserisciPilastro(k, 1, tp);
        m.GestioneNodi.setVincoliEsterni(0, k, 63);
        m.GestioneNodi.setCarichi(1, k, 1, 0, 0, -80000);
        nubrel::TPlinto pl;
        pl.Tipo = tipo;
        pl.ColonnaStrati = colonna;
        m.ImpostaPlinto(k, 0, pl);
    }
}

void CreaSeiPali(nubrel::TInputMovra& m) { CreaSeiPaliLati(m, 250, 100); }
void CreaSeiPaliLungoY(nubrel::TInputMovra& m) { CreaSeiPaliLati(m, 100, 250); }

// Caps longer along y: their two piles stand along y, where the check laid
// them (riferimenti/carpenterie_schema_pali.py), not across the cap.
TEST(CarpenterieFondazioni, DuePaliLungoIlLatoMaggioreInY)
{
    esempio_test::TEsempioCalcolato e;
    esempio_test::CalcolaModello(e, "carpenterie_sei_pali_y", CreaSeiPaliLungoY);
    ASSERT_TRUE(e.Riuscito);
    checkdata::ImpostaNomeFileTmp(e.Base);
    checks::GeneraElementiVerifiche(e.Modello, *e.Calcolo.GetPSefInput(), e.Calcolo, nullptr, 0);
    checks::TMotoreVerifiche mv(e.Modello, e.Base, e.Base + calcrun::SuffissoCalcolo);
    mv.VerificaElementi(0, checks::TTipoFaseVerifica::FaseVerPlinti, false);

    TCarpenteria c(e.Modello);
    c.NomeFileTmp = e.Base;
    c.PianoCorrente = 0;
    c.CarpentOpz.Opz.Pali_Schema = true;
    ASSERT_EQ(c.GeneraCarpenteria(true), TCarpenteria::TEsito::Generata);
    std::vector<std::array<double, 2>> pali;
    for (const auto& q : c.PaliPiano())
        pali.push_back({q.p.X, q.p.Y});
    std::sort(pali.begin(), pali.end());
    const double attesi[6][2] = {{0, -75}, {0, 75}, {300, 425}, {300, 575}, {600, 125}, {600, 275}};
    ASSERT_EQ(pali.size(), 6u);
    for (std::size_t i = 0; i < 6; ++i) {
        EXPECT_NEAR(pali[i][0], attesi[i][0], 0.01) << i;
        EXPECT_NEAR(pali[i][1], attesi[i][1], 0.01) << i;
    }
    if (ControllaPianta(c, "_pali_y").empty()) {
        GTEST_SKIP() << "strumenti del controllo DXF mancanti";
    }
}

TEST(CarpenterieFondazioni, SchemaPaliConCatenaDalFiloDiRiferimento)
{
    esempio_test::TEsempioCalcolato e;
    esempio_test::CalcolaModello(e, "carpenterie_sei_pali", CreaSeiPali);
    ASSERT_TRUE(e.Riuscito);
    checkdata::ImpostaNomeFileTmp(e.Base);
    checks::GeneraElementiVerifiche(e.Modello, *e.Calcolo.GetPSefInput(), e.Calcolo, nullptr, 0);
    checks::TMotoreVerifiche mv(e.Modello, e.Base, e.Base + calcrun::SuffissoCalcolo);
    mv.VerificaElementi(0, checks::TTipoFaseVerifica::FaseVerPlinti, false);

    TCarpenteria c(e.Modello);
    c.NomeFileTmp = e.Base;
    c.PianoCorrente = 0;
    c.CarpentOpz.Opz.Pali_Schema = c.CarpentOpz.Opz.Pali_Schema_LinRif = c.CarpentOpz.Opz.Pali_Schema_TabCoor = true;
    ASSERT_EQ(c.GeneraCarpenteria(true), TCarpenteria::TEsito::Generata);
    const auto& ent = c.DXFReader1.Disegno().entita;

    // The plan's piles and the scheme's: the scheme stands right of the plan.
    std::vector<std::array<double, 3>> pianta, schema;
    double xPiano = -1e30;
    for (const auto& q : ent)
        if (q.layer == "Plinti" && q.tipo == vantor::DxfTipo::Polilinea)
            for (const auto& v : q.punti)
                xPiano = std::max<double>(xPiano, v.X);
    for (const auto& q : ent)
        if (q.layer == "Plinti" && q.tipo == vantor::DxfTipo::Cerchio)
            (q.punti[0].X > xPiano ? schema : pianta).push_back({q.punti[0].X, q.punti[0].Y, q.raggio});
    ASSERT_EQ(pianta.size(), 6u);
    ASSERT_EQ(schema.size(), 6u);
    // The shift from plan to scheme, the same for every pile: along x only.
    std::sort(pianta.begin(), pianta.end());
    std::sort(schema.begin(), schema.end());
    const double dx = schema[0][0] - pianta[0][0];
    for (std::size_t i = 0; i < 6; ++i) {
        EXPECT_NEAR(schema[i][0] - pianta[i][0], dx, 1e-3);
        EXPECT_NEAR(schema[i][1], pianta[i][1], 1e-3);
        EXPECT_NEAR(schema[i][2], 25, 1e-4);
    }
    // Plan positions: riferimenti/carpenterie_schema_pali.py.
    const double attesi[6][2] = {{-75, 0}, {75, 0}, {225, 500}, {375, 500}, {525, 200}, {675, 200}};
    for (std::size_t i = 0; i < 6; ++i) {
        EXPECT_NEAR(pianta[i][0], attesi[i][0], 0.01) << i;
        EXPECT_NEAR(pianta[i][1], attesi[i][1], 0.01) << i;
    }
    // The numbers: the first pile of each cap is the count of the caps'
    // piles before it plus one, beside the pile at (r, r).
    std::map<int, std::array<double, 2>> numeri;
    std::vector<std::pair<double, std::string>> catenaX, catenaY;
    std::string origine;
    for (const auto& q : ent) {
        if (q.tipo != vantor::DxfTipo::Testo)
            continue;
        if (q.layer == "Plinti")
            numeri[std::stoi(q.testo)] = {q.punti[0].X - dx, q.punti[0].Y};
        if (q.layer == "0" && q.testo.rfind("F.F.", 0) == 0)
            origine = q.testo;
    }
    EXPECT_EQ(origine, "F.F.1");
    ASSERT_EQ(numeri.size(), 6u);
    const int numero[6] = {2, 1, 6, 5, 4, 3}; // in the order of `attesi`
    for (std::size_t i = 0; i < 6; ++i) {
        const auto& n = numeri[numero[i]];
        EXPECT_NEAR(n[0], attesi[i][0] + 25, 0.01) << numero[i];
        EXPECT_NEAR(n[1], attesi[i][1] + 25, 0.01) << numero[i];
    }
    // The chains: one tick value per distinct coordinate, measured from the
    // reference grid line 1 at (0, 0): x above the piles, y right of them
    // (the plan's own chains stand left of the scheme).
    for (const auto& q : ent)
        if (q.layer == "Quote" && q.tipo == vantor::DxfTipo::Testo && q.punti[0].X > schema[0][0] - 1) {
            if (std::abs(q.rotazione - 270) < 1e-3 || std::abs(q.rotazione - 90) < 1e-3)
                catenaX.push_back({q.punti[0].X - dx, q.testo});
            else
                catenaY.push_back({q.punti[0].Y, q.testo});
        }
    std::sort(catenaX.begin(), catenaX.end());
    std::sort(catenaY.begin(), catenaY.end());
    const std::vector<std::string> valoriX = {"-75", "75", "225", "375", "525", "675"}, valoriY = {"0", "200", "500"};
    ASSERT_EQ(catenaX.size(), valoriX.size());
    ASSERT_EQ(catenaY.size(), valoriY.size());
    for (std::size_t i = 0; i < valoriX.size(); ++i) {
        EXPECT_EQ(catenaX[i].second, valoriX[i]);
        EXPECT_NEAR(catenaX[i].first, std::stod(valoriX[i]), 0.01);
    }
    for (std::size_t i = 0; i < valoriY.size(); ++i) {
        EXPECT_EQ(catenaY[i].second, valoriY[i]);
        EXPECT_NEAR(catenaY[i].first, std::stod(valoriY[i]), 0.01);
    }
    // The coordinates table: the title over its five columns, the
    // headings, a row per numbered pile with its number left and its model
    // x, y, diameter and length right-aligned in seven places ("%7.0f").
    std::set<std::string> celle;
    const vantor::DxfEntita* titolo = nullptr;
    std::map<double, std::vector<const vantor::DxfEntita*>> righe;
    for (const auto& q : ent)
        if (q.layer == "0" && q.tipo == vantor::DxfTipo::Testo) {
            celle.insert(q.testo);
            if (q.testo == "Coordinate pali e micropali")
                titolo = &q;
            righe[std::round(q.punti[0].Y * 100) / 100].push_back(&q);
        }
    for (const char* t : {"Coordinate pali e micropali", "N°", "X [cm]", "Y [cm]", "D [cm]", "L [cm]"})
        EXPECT_TRUE(celle.count(t)) << t;
    ASSERT_NE(titolo, nullptr);
    // The table's top line: the first one above the title across it; no
    // line of the grid between the columns crosses the title's row.
    double xt0 = 1e30, xt1 = -1e30, yRiga = titolo->punti[0].Y, ySopra = 1e30;
    for (const auto& q : ent)
        if (q.layer == "0" && q.tipo == vantor::DxfTipo::Linea && q.punti[0].Y == q.punti[1].Y &&
            q.punti[0].Y > yRiga && q.punti[0].Y < ySopra &&
            std::min(q.punti[0].X, q.punti[1].X) < titolo->punti[0].X &&
            std::max(q.punti[0].X, q.punti[1].X) > titolo->punti[0].X) {
            ySopra = q.punti[0].Y;
            xt0 = std::min(q.punti[0].X, q.punti[1].X), xt1 = std::max(q.punti[0].X, q.punti[1].X);
        }
    EXPECT_NEAR(titolo->punti[0].X, (xt0 + xt1) / 2, 0.01) << "titolo al centro delle cinque colonne";
    int attraversa = 0;
    for (const auto& q : ent)
        if (q.layer == "0" && q.tipo == vantor::DxfTipo::Linea && q.punti[0].X == q.punti[1].X &&
            q.punti[0].X > xt0 + 0.01 && q.punti[0].X < xt1 - 0.01 &&
            std::min(q.punti[0].Y, q.punti[1].Y) < yRiga && std::max(q.punti[0].Y, q.punti[1].Y) > yRiga)
            ++attraversa;
    EXPECT_EQ(attraversa, 0);
    int pileInTabella = 0;
    for (const auto& [y, riga] : righe) {
        std::vector<const vantor::DxfEntita*> r = riga;
        std::sort(r.begin(), r.end(), [](auto* a, auto* b) { return a->punti[0].X < b->punti[0].X; });
        if (r.size() != 5 || r[0]->allineaH != 0)
            continue;
        const int n = std::atoi(r[0]->testo.c_str());
        const auto* k = std::find(numero, numero + 6, n);
        if (n < 1 || k == numero + 6)
            continue;
        ++pileInTabella;
        const std::size_t i = static_cast<std::size_t>(k - numero);
        char b[4][16];
        std::snprintf(b[0], 16, "%7.0f", attesi[i][0]);
        std::snprintf(b[1], 16, "%7.0f", attesi[i][1]);
        std::snprintf(b[2], 16, "%7.0f", 50.0);
        std::snprintf(b[3], 16, "%7.0f", 1200.0);
        for (int c = 0; c < 4; ++c) {
            EXPECT_EQ(r[static_cast<std::size_t>(c + 1)]->testo, b[c]) << "palo " << n << " colonna " << c + 1;
            EXPECT_EQ(r[static_cast<std::size_t>(c + 1)]->allineaH, 2);
        }
    }
    EXPECT_EQ(pileInTabella, 6);

    if (ControllaPianta(c, "_pali").empty()) {
        GTEST_SKIP() << "strumenti del controllo DXF mancanti";
    }
}

} // namespace carpenterie_fondazioni

namespace carpenterie_fondazioni {

// The key of the section types of storey 1 of model `m`, written in
// `nome`, checked by riferimenti/carpenterie_sezioni.py from the model alone.
void ChiaveSezioniDelPiano(const nubrel::TInputMovra& m, const std::string& nome)
{
    const fs::path d = Area(nome);
    TCarpenteria c(m);
    c.NomeFileTmp = d / "esempio";
    c.PianoCorrente = 1;
    ASSERT_EQ(c.GeneraCarpenteria(true), TCarpenteria::TEsito::Generata);
    const fs::path modello = d / "sezioni.json";
    {
        std::ofstream o(modello);
        o << "{\"scala\": " << c.Scala.IncrSezioni << ", \"testi\": " << c.Scala.IncrIngTxt << ", \"pilastri\": [";
        bool primo = true;
        for (int g = 1; g <= m.FiliFissi.numFili(); ++g) {
            const int s = m.Pilastri.getPilastro(g, 1).Sezione;
            if (s > 0)
                o << (primo ? "" : ",") << s, primo = false;
        }
        o << "], \"travi\": [";
        for (int n = 1; n <= m.Travi.numElementi(1); ++n)
            o << (n > 1 ? "," : "") << m.Travi.getTrave(n, 1).Sezione;
        o << "], \"tipi\": [";
        const auto nomi = m.EditorMateriali.caricaListaNomiMateriali(vantor2::TTipoMateriale::Cls);
        for (int t = 1; t <= m.EditorTipologie.numTipologie(); ++t) {
            const auto& s = m.EditorTipologie.Tipologia(t);
            o << (t > 1 ? "," : "") << "{\"numero\": " << t << ", \"forma\": \"" << char(s.Forma) << "\"";
            for (int i = 1; i <= 4; ++i) o << ", \"d" << i << "\": " << s.D[i];
            for (int i = 1; i <= 3; ++i) o << ", \"h" << i << "\": " << s.H[i];
            o << ", \"materiale\": \""
              << (s.TipoMateriale == 0 && s.NumMateriale >= 1 ? nomi[static_cast<std::size_t>(s.NumMateriale - 1)] : "")
              << "\"}";
        }
        // The floor types: of the slab meshes and of the loads' cantilever
        // sides (with their two extents), and every type's kind and depth.
        o << "], \"maglie\": [";
        for (int n = 1; n <= m.SolaiMaglie.numElementi(1); ++n)
            o << (n > 1 ? "," : "") << m.SolaiMaglie.getMaglia(n, 1).TipoSolaio;
        o << "], \"sbalzi\": [";
        primo = true;
        for (int n = 1; n <= m.Carichi.numElementi(1); ++n) {
            const auto q = m.Carichi.getCarico(n, 1);
            for (const auto* l : {&q.LatoDx, &q.LatoSx}) {
                o << (primo ? "" : ",") << "[" << l->Sporto1 << "," << l->Sporto2 << "," << int(l->TipoSolaio) << "]";
                primo = false;
            }
        }
        o << "], \"solai\": [";
        const auto& ts = m.DatiGenModello.StrutturaDatiGenerali.TipiSolaio;
        for (std::size_t k = 0; k < ts.size(); ++k)
            o << (k ? "," : "") << "{\"numero\": " << k + 1 << ", \"tipo\": " << int(ts[k].Solaio.Tipo)
              << ", \"spessore\": " << ts[k].Solaio.Spessore << ", \"soletta\": " << ts[k].Solaio.SpessoreSoletta
              << ", \"interasse\": " << ts[k].Solaio.Interasse << ", \"travetto\": " << ts[k].Solaio.LarghezzaTravetto
              << "}";
        o << "]}";
    }
    const fs::path dump = ControllaPianta(c, "_sezioni");
    if (dump.empty()) {
        GTEST_SKIP() << "strumenti del controllo DXF mancanti";
    }
    Riscontro("carpenterie_sezioni.py", {modello, dump}, d);
}

// The keys of the section types on storey 1 of the example: one cell per
// type its columns and beams are labelled by, none for a type not used; and
// one per floor type of its slabs and cantilevers.
TEST(CarpenterieTabelle, SezioniUsateDelPiano)
{
    ChiaveSezioniDelPiano(esempio_disegni::EsempioCalcolato("esempio.mvq").Modello, "carpenterie_sezioni");
}

// A tee column and a cross column in the hand example building: their cells
// dimension where each part stands (the tee's web, flange and its
// thickness; the cross's arm chains), not only the box, each figure
// reading the length it spans.
TEST(CarpenterieTabelle, SezioniUsateSagomate)
{
    nubrel::TInputMovra m;
    nubrel::CreaEdificioEsempio(m);
    vantor2::TSezione t = m.EditorTipologie.Tipologia(1);
    ASSERT_EQ(t.Forma, 'R');
    vantor2::TSezione x = t;
    t.Forma = 'T', t.Nome = "Pilastro a T", t.D = {}, t.H = {};
    t.D[1] = 30, t.D[2] = 60, t.D[3] = 80, t.D[4] = 25;
    x.Forma = '+', x.Nome = "Pilastro a croce", x.D = {}, x.H = {};
    x.D[1] = 30, x.D[2] = 20, x.D[3] = 25;
    x.H[1] = 20, x.H[2] = 30, x.H[3] = 15;
    const int nuovi[] = {m.AggiungiTipologia(t), m.AggiungiTipologia(x)};
    // The columns on storey 1 of the first two grid lines that have one, as
    // the model editor changes a column's section.
    int cambiati = 0;
    for (int g = 1; g <= m.FiliFissi.numFili() && cambiati < 2; ++g) {
        const auto p = m.Pilastri.getPilastro(g, 1);
        if (p.Sezione <= 0 || p.NumAsta < 1)
            continue;
        m.GestioneAste.setTipSezione(1, p.NumAsta, nuovi[cambiati]);
        EXPECT_EQ(m.Pilastri.getPilastro(g, 1).Sezione, nuovi[cambiati]);
        ++cambiati;
    }
    ASSERT_EQ(cambiati, 2);
    ChiaveSezioniDelPiano(m, "carpenterie_sezioni_sagomate");
}

} // namespace carpenterie_fondazioni

namespace carpenterie_fondazioni {

// A steel-joint data file of two nodes and five joints: a base plate turned
// by 30 with its outer outline and four bolts, one lengthened behind its
// node with two bolts, and three the plan leaves out (a node of another
// storey, a sub-kind that is no base plate, a kind of another family).
// Reference: riferimenti/carpenterie_unioni.py, the same data by hand.
struct TFileUnioni {
    std::vector<uint8_t> b;
    template <class T>
    void Metti(std::size_t off, T v)
    {
        if (b.size() < off + sizeof v)
            b.resize(off + sizeof v);
        std::memcpy(b.data() + off, &v, sizeof v);
    }
};

TEST(CarpenterieUnioni, PiastreDiBaseBulloniEDadi)
{
    TFileUnioni f;
    std::size_t o = 0;
    f.Metti<int32_t>(o, 10);
    o += 4 + 40;
    f.Metti<int32_t>(o, 2);
    o += 4;
    const float nodi[2][3] = {{1, 200, 300}, {2, 0, 0}};
    for (const auto& n : nodi) {
        f.Metti<uint8_t>(o + 2, static_cast<uint8_t>(n[0]));
        f.Metti<float>(o + 13, n[1]);
        f.Metti<float>(o + 17, n[2]);
        o += 386;
    }
    f.Metti<int32_t>(o, 0); // members
    o += 4;
    f.Metti<int32_t>(o, 5);
    o += 4;
    // node, roll, kind, design record
    const struct {
        int32_t nodo;
        float roll;
        uint8_t tipo;
        int32_t ind;
    } unioni[5] = {{1, 120, 1, 0}, {2, 120, 1, 0}, {1, 120, 1, 1}, {1, 120, 60, 0}, {1, 90, 7, 2}};
    for (const auto& u : unioni) {
        f.Metti<uint8_t>(o, 1);
        f.Metti<int32_t>(o + 3, u.nodo);
        f.Metti<float>(o + 16, u.roll);
        f.Metti<uint8_t>(o + 3182, u.tipo);
        f.Metti<int32_t>(o + 3183, u.ind);
        o += 3487;
    }
    f.Metti<int32_t>(o, 0);
    o += 4;
    f.Metti<int32_t>(o, 3);
    o += 4;
    // sub-kind, bolt D, outer flag, G, width, length, E (mm), bolts (mm)
    const struct {
        uint8_t sotto;
        int32_t d, esterno, g, b, l, e;
        std::vector<std::array<float, 2>> bulloni;
    } dati[3] = {{5, 20, 1, 100, 300, 400, 0, {{50, 50}, {250, 50}, {50, 350}, {250, 350}}},
                 {3, 20, 0, 0, 300, 400, 0, {{50, 50}}},
                 {2, 24, 1, 0, 200, 300, 100, {{100, 50}, {100, 350}}}};
    for (const auto& d : dati) {
        const std::size_t t = o + 1;
        f.Metti<uint8_t>(o, 1);
        f.Metti<uint8_t>(t + 21, d.sotto);
        f.Metti<int32_t>(t + 108, d.d);
        f.Metti<int32_t>(t + 220, d.esterno);
        f.Metti<int32_t>(t + 224, d.g);
        f.Metti<uint8_t>(t + 24740, static_cast<uint8_t>(d.bulloni.size()));
        f.Metti<int32_t>(t + 24748, d.b);
        f.Metti<int32_t>(t + 24752, d.l);
        f.Metti<int32_t>(t + 24796, d.e);
        for (std::size_t i = 1; i <= d.bulloni.size(); ++i) {
            f.Metti<float>(t + 24804 + 8 * i, d.bulloni[i - 1][0]);
            f.Metti<float>(t + 24808 + 8 * i, d.bulloni[i - 1][1]);
        }
        o += 55693;
        f.b.resize(o);
    }
    const fs::path d = Area("carpenterie_unioni");
    nubrel::TInputMovra m;
    m.nuovoFile(false);
    TCarpenteria c(m);
    c.NomeFileTmp = d / "unioni";
    c.PianoCorrente = 1;
    {
        std::ofstream out(c.NomeFileTmp.string() + ".UnioniDiForza", std::ios::binary);
        out.write(reinterpret_cast<const char*>(f.b.data()), static_cast<std::streamsize>(f.b.size()));
    }
    c.DichiaraLivelli();
    c.DisegnaUnioniDiForza();
    const fs::path dump = ControllaPianta(c, "_unioni");
    if (dump.empty()) {
        GTEST_SKIP() << "strumenti del controllo DXF mancanti";
    }
    Riscontro("carpenterie_unioni.py", {dump}, d);

    // Another version, or a file shorter than its counts: nothing drawn;
    // the short one says so.
    f.b.resize(f.b.size() - 100);
    {
        std::ofstream out(c.NomeFileTmp.string() + ".UnioniDiForza", std::ios::binary);
        out.write(reinterpret_cast<const char*>(f.b.data()), static_cast<std::streamsize>(f.b.size()));
    }
    TCarpenteria corto(m);
    corto.NomeFileTmp = c.NomeFileTmp;
    corto.PianoCorrente = 1;
    EXPECT_THROW(corto.DisegnaUnioniDiForza(), vantor::EMovra);
    f.Metti<int32_t>(0, 9);
    {
        std::ofstream out(c.NomeFileTmp.string() + ".UnioniDiForza", std::ios::binary);
        out.write(reinterpret_cast<const char*>(f.b.data()), static_cast<std::streamsize>(f.b.size()));
    }
    TCarpenteria vecchio(m);
    vecchio.NomeFileTmp = c.NomeFileTmp;
    vecchio.PianoCorrente = 1;
    vecchio.DisegnaUnioniDiForza();
    EXPECT_TRUE(vecchio.DXFReader1.Disegno().entita.empty());
}

// The same joints registered in the force-connection module's joint model
// and written by it: the plan draws what the hand-made file gives
// (riferimenti/carpenterie_unioni.py, unchanged).
TEST(CarpenterieUnioni, FileScrittoDalModulo)
{
    udf::TUdf_Dati j;
    for (const auto& [piano, x, y] : {std::tuple{1, 200.0f, 300.0f}, {2, 0.0f, 0.0f}}) {
        udf::TUdf_Dati_Nodo n;
        n.Piano = static_cast<uint8_t>(piano), n.x = x, n.Y = y;
        j.AggiungiNodo(n);
    }
    const struct {
        uint8_t caso;
        udf::TDatiUdfTM::TPiastra piastra;
    } dati[3] = {{5, {300, 400, 0, 20, 1, 100, {{50, 50}, {250, 50}, {50, 350}, {250, 350}}}},
                 {3, {300, 400, 0, 20, 0, 0, {{50, 50}}}},
                 {2, {200, 300, 100, 24, 1, 0, {{100, 50}, {100, 350}}}}};
    for (const auto& d : dati) {
        auto& r = j.UnioniUdf[static_cast<std::size_t>(j.AggiungiUnioneUDF())];
        r.Pres = true;
        r.Dati.SetCaso(d.caso);
        r.Dati.SetPiastra(d.piastra);
    }
    const struct {
        int32_t nodo;
        float roll;
        udf::TEnumUnioni tipo;
        int32_t ind;
    } unioni[5] = {{1, 120, udf::UNI_UdfTM_01, 0}, {2, 120, udf::UNI_UdfTM_01, 0}, {1, 120, udf::UNI_UdfTM_01, 1},
                   {1, 120, udf::UNI_UdfCE_11, 0}, {1, 90, udf::UNI_UdfTM_07, 2}};
    for (const auto& u : unioni) {
        const int32_t i = j.AggiungiUnione();
        auto& r = j.Unione(i);
        r.Pres = true, r.NumNodo = u.nodo, r.EnumUnione = u.tipo, r.IndUnione = u.ind;
        r.NumGruppo = static_cast<int16_t>(++j.NumGruppoUnione);
        r.Pilastri[1].Roll = u.roll;
        auto& nodo = j.Nodo(u.nodo);
        for (int s = 0; s < udf::NumSlotNodo; ++s)
            if (nodo.VetUnioni[s].Ind < 0) {
                nodo.VetUnioni[s] = {static_cast<int16_t>(i), u.tipo};
                break;
            }
    }
    const fs::path d = Area("carpenterie_unioni_modulo");
    nubrel::TInputMovra m;
    m.nuovoFile(false);
    TCarpenteria c(m);
    c.NomeFileTmp = d / "unioni";
    c.PianoCorrente = 1;
    udf::ScriviFileUnioni(j, udf::PercorsoFileUnioni(c.NomeFileTmp));
    c.DichiaraLivelli();
    c.DisegnaUnioniDiForza();
    const fs::path dump = ControllaPianta(c, "_unioni");
    if (dump.empty()) {
        GTEST_SKIP() << "strumenti del controllo DXF mancanti";
    }
    Riscontro("carpenterie_unioni.py", {dump}, d);
}

} // namespace carpenterie_fondazioni

namespace carpenterie_fondazioni {

// An existing building's plan: a foundation beam widened by 20 on its first
// side (web 40, footing overhangs 30), a rectangular beam strengthened on
// top by a 30 band, one whose only strengthening is a foundation widening
// (nothing drawn on a rectangular beam) and one not strengthened.
// Reference: riferimenti/carpenterie_consolidamenti.py.
TEST(CarpenterieConsolidamenti, StrisceDiCalcestruzzoAggiunto)
{
    nubrel::TInputMovra m;
    m.nuovoFile(false);
    m.ModificaMateriali([](vantor2::TEditorMaterialiDialog& ed) { ed.Cls(1) = vantor2::MaterClsDaClasse(25, 30); });
    int numero[3] = {};
    m.ModificaConsolidamenti([&](vantor2::TForm_Editor_Tipologie_Consolidamento& ed) {
        vantor2::Consolidamento_Record r;
        r.Nome = "Allargamento";
        r.Tipo = vantor2::ctAllargamentoSezione;
        r.BaseSx = 20;
        r.BaseDx = 0;
        numero[0] = ed.Aggiungi(r) + 1;
        r.Nome = "Rinforzo";
        r.Tipo = vantor2::ctRinforzoTrave;
        r.Spessore = 30;
        numero[1] = ed.Aggiungi(r) + 1;
    });
    vantor2::TSezione f;
    f.Forma = 'F';
    f.Nome = "Trave rovescia";
    f.NumMateriale = f.NumMateriale2 = 1;
    f.D[1] = 40;
    f.D[2] = f.D[3] = 30;
    f.H[1] = 50;
    f.H[2] = 60;
    f.NumConsolidamenti = 1;
    f.Consolidamenti[1] = static_cast<uint8_t>(numero[0]);
    const int tf = m.AggiungiTipologia(f);
    vantor2::TSezione r;
    r.Forma = 'R';
    r.Nome = "T30x50";
    r.NumMateriale = r.NumMateriale2 = 1;
    r.D[1] = 30;
    r.D[2] = 50;
    r.NumConsolidamenti = 1;
    r.Consolidamenti[1] = static_cast<uint8_t>(numero[1]);
    const int tr = m.AggiungiTipologia(r);
    r.Consolidamenti[1] = static_cast<uint8_t>(numero[0]);
    const int tr13 = m.AggiungiTipologia(r);
    r.NumConsolidamenti = 0;
    const int t0 = m.AggiungiTipologia(r);
    m.ImpostaPiano(1, "Piano 1", 300);
    for (const auto& q : {std::array<float, 2>{0, 0}, {500, 0}, {0, 400}, {500, 400}})
        m.AggiungiFiloFisso(q[0], q[1]);
    m.InserisciTrave(1, 2, 1, tf);
    m.InserisciTrave(3, 4, 1, tr);
    m.InserisciTrave(1, 3, 1, tr13);
    m.InserisciTrave(2, 4, 1, t0);
    m.DatiGenModello.StrutturaDatiGenerali.Codici.TipoIntervento = nubrel::TTipoCalcoloIndicatore::Adeguamento;

    const fs::path d = Area("carpenterie_consolidamenti");
    TCarpenteria c(m);
    c.NomeFileTmp = d / "esistente";
    c.PianoCorrente = 1;
    ASSERT_EQ(c.GeneraCarpenteria(true), TCarpenteria::TEsito::Generata);
    std::map<std::string, std::vector<std::vector<std::array<double, 2>>>> strisce;
    for (const auto& q : c.DXFReader1.Disegno().entita)
        if (q.layer.rfind("Dulma_", 0) == 0 && q.tipo == vantor::DxfTipo::Polilinea) {
            std::vector<std::array<double, 2>> p;
            for (const auto& v : q.punti)
                p.push_back({v.X, v.Y});
            strisce[q.layer].push_back(p);
        }
    ASSERT_EQ(strisce.size(), 2u);
    ASSERT_EQ(strisce["Dulma_AllFond"].size(), 1u);
    ASSERT_EQ(strisce["Dulma_RinfTra"].size(), 1u);
    // The widening: from the web's face at 20 to 70 from the axis y = 0.
    const double fond[4][2] = {{0, 20}, {500, 20}, {500, 70}, {0, 70}};
    // The band: 30 wide about the axis y = 400.
    const double banda[4][2] = {{0, 415}, {500, 415}, {500, 385}, {0, 385}};
    for (int i = 0; i < 4; ++i) {
        EXPECT_NEAR(strisce["Dulma_AllFond"][0][static_cast<std::size_t>(i)][0], fond[i][0], 1e-3);
        EXPECT_NEAR(strisce["Dulma_AllFond"][0][static_cast<std::size_t>(i)][1], fond[i][1], 1e-3);
        EXPECT_NEAR(strisce["Dulma_RinfTra"][0][static_cast<std::size_t>(i)][0], banda[i][0], 1e-3);
        EXPECT_NEAR(strisce["Dulma_RinfTra"][0][static_cast<std::size_t>(i)][1], banda[i][1], 1e-3);
    }
    // A new building's plan has no strengthening step.
    m.DatiGenModello.StrutturaDatiGenerali.Codici.TipoIntervento = nubrel::TTipoCalcoloIndicatore::Progetto;
    TCarpenteria nuovo(m);
    nuovo.NomeFileTmp = d / "nuovo";
    nuovo.PianoCorrente = 1;
    ASSERT_EQ(nuovo.GeneraCarpenteria(true), TCarpenteria::TEsito::Generata);
    for (const auto& q : nuovo.DXFReader1.Disegno().entita)
        EXPECT_NE(q.layer.rfind("Dulma_", 0), 0u) << q.layer;

    if (ControllaPianta(c, "_consolidamenti").empty()) {
        GTEST_SKIP() << "strumenti del controllo DXF mancanti";
    }
}

// A strengthened beam the 3D editor split: each piece draws the band of its
// own section's strengthening along its own stretch. The beam on grid lines
// 1-2 (y = 0, x 0..500) split at x = 200, one piece with a 30 band on top
// and the other not: the band runs only along the piece that has it (0..200
// or 200..500). Before, the whole line took the first piece's: a band over
// the piece not strengthened, or none over the one that is.
// Reference: riferimenti/carpenterie_consolidamenti.py.
TEST(CarpenterieConsolidamenti, TraveSpezzataStrisciaPerPezzo)
{
    struct TCaso {
        const char* nome;
        bool primoRinforzato;
        double da, a;
    };
    const TCaso casi[] = {{"primo pezzo rinforzato", true, 0, 200}, {"secondo pezzo rinforzato", false, 200, 500}};
    for (const auto& k : casi) {
        SCOPED_TRACE(k.nome);
        nubrel::TInputMovra m;
        m.nuovoFile(false);
        m.ModificaMateriali([](vantor2::TEditorMaterialiDialog& ed) { ed.Cls(1) = vantor2::MaterClsDaClasse(25, 30); });
        int rinforzo = 0;
        m.ModificaConsolidamenti([&](vantor2::TForm_Editor_Tipologie_Consolidamento& ed) {
            vantor2::Consolidamento_Record r;
            r.Nome = "Rinforzo";
            r.Tipo = vantor2::ctRinforzoTrave;
            r.Spessore = 30;
            rinforzo = ed.Aggiungi(r) + 1;
        });
        vantor2::TSezione r;
        r.Forma = 'R';
        r.Nome = "T30x50";
        r.NumMateriale = r.NumMateriale2 = 1;
        r.D[1] = 30;
        r.D[2] = 50;
        const int t0 = m.AggiungiTipologia(r);
        r.Nome = "T30x50 rinforzata";
        r.NumConsolidamenti = 1;
        r.Consolidamenti[1] = static_cast<uint8_t>(rinforzo);
        const int tr = m.AggiungiTipologia(r);
        m.ImpostaPiano(1, "Piano 1", 300);
        m.AggiungiFiloFisso(0, 0);
        m.AggiungiFiloFisso(500, 0);
        const int primo = m.InserisciTrave(1, 2, 1, k.primoRinforzato ? tr : t0);
        const int secondo = modeleditor::SpezzaAsta(m, 1, primo, {200, 0, 300}).NumAsta;
        ASSERT_GT(secondo, 0);
        m.GestioneAste.setTipSezione(1, secondo, k.primoRinforzato ? t0 : tr);
        m.DatiGenModello.StrutturaDatiGenerali.Codici.TipoIntervento = nubrel::TTipoCalcoloIndicatore::Adeguamento;
        const fs::path d = Area("carpenterie_consolidamenti_spezzata_" + std::to_string(&k - casi));
        TCarpenteria c(m);
        c.NomeFileTmp = d / "esistente";
        c.PianoCorrente = 1;
        ASSERT_EQ(c.GeneraCarpenteria(true), TCarpenteria::TEsito::Generata);
        std::vector<std::vector<std::array<double, 2>>> strisce;
        for (const auto& q : c.DXFReader1.Disegno().entita)
            if (q.layer.rfind("Dulma_", 0) == 0 && q.tipo == vantor::DxfTipo::Polilinea) {
                EXPECT_EQ(q.layer, "Dulma_RinfTra");
                std::vector<std::array<double, 2>> p;
                for (const auto& v : q.punti)
                    p.push_back({v.X, v.Y});
                strisce.push_back(p);
            }
        ASSERT_EQ(strisce.size(), 1u);
        const double banda[4][2] = {{k.da, 15}, {k.a, 15}, {k.a, -15}, {k.da, -15}};
        ASSERT_EQ(strisce[0].size(), 4u);
        for (std::size_t i = 0; i < 4; ++i) {
            EXPECT_NEAR(strisce[0][i][0], banda[i][0], 1e-3) << i;
            EXPECT_NEAR(strisce[0][i][1], banda[i][1], 1e-3) << i;
        }
        if (ControllaPianta(c, "_consolidamenti_spezzata").empty())
            GTEST_SKIP() << "strumenti del controllo DXF mancanti";
    }
}

} // namespace carpenterie_fondazioni
