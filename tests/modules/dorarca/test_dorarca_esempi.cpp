// The DORAR.CA archive of the shared example buildings, calculated and
// checked as the program leaves them: the archive unzipped, its entries
// the files that had rows and the picture; "SISMICA" read back by the
// independent reader, its site and limit-state keys the model's, its least
// safety factors the verification summary's, family by family.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <numbers>
#include <set>
#include <span>

#include "app/results/URiepilogoVerifiche.h"
#include "checks/contract/URecordControlliStruttura.h"
#include "checks/sections/UBaricentri.h"
#include "checks/members/URisultatiElementi_Staffe.h"
#include "checks/sections/UFerriFacceCampata.h"
#include "checks/results/URisultatiElementi.h"
#include "checkdata/preparation/UModelloVerifiche.h"
#include "checkdata/records/UBloccoStaffe.h"
#include "checkdata/sections/UStaffatureSezione.h"
#include "checks/esempi_risultati.h"
#include "checks/esempio_calcolato.h"
#include "checks/esempio_condiviso.h"
#include "calcrun/linear/URisultatiCalcolo.h"
#include "checks/generation/UGeneraElementiVerifiche.h"
#include "checks/run/UVerifiche.h"
#include "checks/walls/UVerificaPareteCA.h"
#include "modules/dorarca/UArmaturePilastriDorarCA.h"
#include "modules/dorarca/UEsportaDorarCA.h"
#include "modules/dorarca/UFileDorarCA.h"
#include "modules/dorarca/UFileSismicaDorarCA.h"
#include "modules/dorarca/UPilastriDorarCA.h"
#include "modules/dorarca/UTabelleTelaiDorarCA.h"
#include "modules/dorarca/UTelaiDorarCA.h"
#include "modules/dorarca/UTraviDorarCA.h"
#include "platform/nubrel/SpettriSito.h"
#include "platform/nubrel/EsempioEdificio.h"
#include "platform/vantor2/Consolidamento.h"
#include "platform/vantor/Zip.h"
#include "report/results/URelazione_Calcolo.h"
#include "support/guardia_preferenze.h"
#include "support/plinti_su_pali.h"
#include "drawings/fondazioni/UDisegnoPlinti.h"

namespace fs = std::filesystem;
using esempio_test::TEdificioEsempio;

// The site's keys as riferimenti/esempio_dorarca.py gives them.
struct TSitoAtteso {
    const char *comune, *lat, *lon, *hliv, *catStr, *impalcati;
    const char *slvAg, *slvF0, *slvTc, *slvSs, *slvCc, *pga;
    // The seismic concrete walls: counts, lengths and heights by direction.
    const char *parX, *parY, *lX, *lY, *hX, *hY;
    const char* q; // the behaviour factor of both directions
};
struct TCasoEsempio {
    const char* nome;
    esempio_test::TVarianteEsempio variante;
    int telaio1, telaio2;
    int32_t filoCom;
    bool neve;      // snow on the roof
    bool fondazioni; // foundation elements in the model
    TSitoAtteso sito;
    // The storey scheme (riferimenti/esempio_dorarca.py): plan sizes,
    // accidental eccentricities and the storeys' heights from the base up.
    const char *lx, *ly, *dex, *dey;
    std::vector<std::string> quote;
};

class DorarCAEsempi : public ::testing::TestWithParam<TCasoEsempio> {};

namespace {

// A 2 x 2 Windows bitmap, standing in for the window's picture.
void ScriviBmp(const fs::path& f)
{
    const unsigned char b[] = {'B', 'M', 70, 0, 0, 0, 0, 0, 0, 0, 54, 0, 0, 0, 40, 0, 0, 0, 2, 0, 0, 0, 2, 0,
                               0, 0, 1, 0, 24, 0, 0, 0, 0, 0, 16, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
                               0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
    std::ofstream(f, std::ios::binary).write(reinterpret_cast<const char*>(b), sizeof b);
}

// The families and checks the filing takes from the summary, at one state.
double MinimoRiepilogo(const report::TStatiLimite& r, report::TStatoLimiteRiepilogo s, bool soloResistenza)
{
    using namespace report;
    double m = 100;
    for (const auto f : {FR_TraveCA, FR_PilastroCA, FR_PareteCA, FR_Platea, FR_TraveME, FR_PilastroME, FR_TraveLE,
                         FR_PilastroLE, FR_PlintiP, FR_PlintiD, FR_Pali})
        for (int v = 0; v < NumVerificheRiepilogo; ++v)
            if (v != VR_CarLim && !(soloResistenza && v == VR_Duttilita))
                m = std::min<double>(m, r.CoeffMinVerifica(f, s, static_cast<TVerificaRiepilogo>(v)));
    return m;
}

} // namespace

TEST_P(DorarCAEsempi, ArchivioLettoChiaveDopoChiave)
{
    const auto& caso = GetParam();
    auto e = esempio_test::CopiaEsempio(std::string("dorarca-") + caso.nome, caso.variante);
    checkdata::ImpostaNomeFileTmp(e->Base);
    // The project's own check preferences, as the program opens it with
    // them (the walls' sheets lay their bars out on its steels).
    RipristinaPreferenzeAFineProva();
    checkdata::LeggiPreferenzeVerifiche(checkdata::DatiModelloVerifiche(e->Modello), e->Base, true);
    report::TStatiLimite riepilogo;
    app::CompilaRiepilogoVerifiche(e->Modello, e->Base, riepilogo);

    const fs::path dir = fs::path(e->Base).parent_path();
    checkdata::TDatiDorarCA scelte;
    scelte.InputEseguito = true;
    scelte.NumTelaio1 = caso.telaio1;
    scelte.NumTelaio2 = caso.telaio2;
    dorarca::TOpzioniEsportaDorarCA o;
    o.CartellaTemp = dir / "temp";
    fs::create_directories(o.CartellaTemp);
    o.Destinazione = dir;
    o.NomeFileArchivio = "/progetti/Esempio.Telaio.mvq";
    o.Base = e->Base;
    o.SalvaVista = ScriviBmp;
    o.Calcolo = &e->Calcolo;
    // A file of an earlier run in the working folder does not survive.
    fs::create_directories(o.CartellaTemp / "DorarCA_Esempio_Telaio_mvq");
    std::ofstream(o.CartellaTemp / "DorarCA_Esempio_Telaio_mvq" / "F2_TEL_PIL.txt") << "vecchio\r\n";
    const auto esito = dorarca::EsportaDorarCA(e->Modello, scelte, riepilogo, o);

    ASSERT_TRUE(esito.ArchivioScritto);
    EXPECT_EQ(esito.Archivio, dir / "DorarCA_Esempio_Telaio_mvq.import");
    EXPECT_FALSE(fs::exists(o.CartellaTemp / "DorarCA_Esempio_Telaio_mvq"));
    auto voci = vantor::ZipElenco(esito.Archivio);
    std::sort(voci.begin(), voci.end());
    std::vector<std::string> attese{"F2_AZN_Q.txt",        "F2_CAR_SUP.txt",      "F2_CMB_STA_SLEf.txt",
                                    "F2_CMB_STA_SLEp.txt", "F2_CMB_STA_SLEr.txt", "F2_CMB_STA_SLU.txt",
                                    "F2_IND_DET.txt",      "F2_SCH_IMP2.txt",     "F3_ANL_MOD.txt",
                                    "SISMICA.txt",         "Vista3D.bmp"};
    // The column table where the frames share a grid line.
    // The column table and the frames' own tables where the frames share a
    // grid line (no foundation beam, no wall on the framed example's).
    if (caso.filoCom > 0)
        attese.insert(attese.end(),
                      {"F4_CLS_PIL_DSN.txt", "F4_CLS_PIL_VER.txt", "F4_CLS_TE_DSN.txt", "F4_CLS_TE_VER.txt",
                       "F2_TEL_DEF.txt", "F2_TEL_FF.txt", "F2_TEL_PIL.txt", "F2_TEL_SEZ.txt", "F2_TEL_TE.txt"});
    // The framed example's perimeter beams carry their infill as a line load.
    if (std::string(caso.nome) == "telaio")
        attese.push_back("F2_CAR_LIN.txt");
    // Concrete and bars in the elevation; in the foundation too where the
    // model has one (the walls' raft).
    for (const char* t : {"F2_MAT_BAR_ELE.txt", "F2_MAT_CLS_ELE.txt"})
        attese.push_back(t);
    // The walls' raft also gives its storey's shallow-foundation soil row
    // (no bearing check had strata to run on: the defaults).
    if (caso.fondazioni)
        for (const char* t : {"F2_MAT_BAR_FON.txt", "F2_MAT_CLS_FON.txt", "F1_GEO_SUP.txt"})
            attese.push_back(t);
    // The seismic concrete walls where the model has them: forces and
    // resistances, geometry and bars.
    if (std::string(caso.nome) == "pareti")
        attese.insert(attese.end(), {"F4_CLS_PAR_VER.txt", "F4_CLS_PAR_DSN.txt"});
    std::sort(attese.begin(), attese.end());
    EXPECT_EQ(voci, attese);
    // The log names every file written, as the archive holds them.
    for (const auto& v : voci) {
        if (v != "Vista3D.bmp") {
            EXPECT_NE(std::find(esito.Log.begin(), esito.Log.end(), fs::path(v).stem().string()), esito.Log.end())
                << v;
        }
    }
    ASSERT_GE(esito.Log.size(), 3u);
    EXPECT_EQ(esito.Log[0], "*** Genera tabelle ***");
    EXPECT_EQ(esito.Log[1], esito.Archivio.string());
    EXPECT_EQ(esito.Log.back(), "*** Completata ***");
    EXPECT_NE(std::find(esito.Log.begin(), esito.Log.end(), "SISMICA"), esito.Log.end());
    const bool avvisoTelai = std::any_of(esito.Log.begin(), esito.Log.end(), [](const std::string& r) {
        return r.find("le tabelle dei telai non sono scritte") != std::string::npos;
    });
    EXPECT_EQ(avvisoTelai, caso.filoCom == 0);
    // The class and the bar type the records do not keep are named, not
    // guessed.
    for (const char* o : {"F2_MAT_CLS_*: CLASSE scritta 0", "F2_MAT_BAR_*: CLASSE 0 e AGT$1 0.00"})
        EXPECT_TRUE(std::any_of(esito.Log.begin(), esito.Log.end(),
                                [o](const std::string& r) { return r.find(o) != std::string::npos; }))
            << o;

    const fs::path fuori = dir / "estratto";
    fs::create_directories(fuori);
    vantor::ZipEstrai(esito.Archivio, fuori, {});
    // Every file of the archive: no byte-order mark, every line ended by
    // CR LF (the reader refuses anything else), never "nan".
    for (const auto& v : voci) {
        if (v == "Vista3D.bmp")
            continue;
        SCOPED_TRACE(v);
        std::vector<std::string> r;
        EXPECT_NO_THROW(r = dorarca::LeggiFileDorarCA(fuori / v));
        EXPECT_GE(r.size(), 2u);
        for (const auto& riga : r)
            EXPECT_EQ(riga.find("nan"), std::string::npos) << riga;
    }
    const auto righe = dorarca::LeggiFileDorarCA(fuori / "SISMICA.txt");
    const auto k = dorarca::ChiaviDorarCA(righe);
    // The level inventory (riferimenti/impalcati_dorarca.py): the framed
    // building's four levels of beams on the 10.00 x 9.00 m grid; the
    // walls' building has no foundation beams, its base the raft's outline
    // over the whole grid (the stair core inside it counted once), its
    // floors the grid closed by the wall of line 7-9.
    {
        const auto t = dorarca::TabellaDorarCA(dorarca::LeggiFileDorarCA(fuori / "F2_IND_DET.txt"));
        ASSERT_EQ(t.Intestazione.size(), 19u);
        std::vector<std::string> aree;
        for (const auto& r : t.Righe) {
            ASSERT_EQ(r.size(), 19u);
            EXPECT_EQ(r[2], "1");
            aree.push_back(r[0] + ":" + r[1]);
        }
        const std::vector<std::string> telaio = {"0:90.00", "1:90.00", "2:90.00", "3:90.00"};
        const std::vector<std::string> pareti = {"0:90.00", "1:90.00", "2:90.00"};
        EXPECT_EQ(aree, std::string(caso.nome) == "telaio" ? telaio : pareti);
    }
    // The walls' building: one row per seismic concrete wall of its
    // records, the base element's figures in kN and kNm; no frame chosen,
    // each wall its plan direction (the core's sides and the wall of line
    // 7-9 run along X or Y).
    if (std::string(caso.nome) == "pareti") {
        // The raft's storey with the starting soil values
        // (riferimenti/fondazioni_superficiali_dorarca.py).
        const auto g = dorarca::TabellaDorarCA(dorarca::LeggiFileDorarCA(fuori / "F1_GEO_SUP.txt"));
        ASSERT_EQ(g.Righe.size(), 1u);
        EXPECT_EQ(g.Righe[0].at(0), "0");
        EXPECT_EQ(std::vector<std::string>(g.Righe[0].begin() + 2, g.Righe[0].end()),
                  (std::vector<std::string>{"1", "10.00", "1.00", "0.00", "6.00", "4.00", "1.00", "1.00", "0.01"}));
        const auto t = dorarca::TabellaDorarCA(dorarca::LeggiFileDorarCA(fuori / "F4_CLS_PAR_VER.txt"));
        checkdata::TParete::FileApri(false);
        auto r = std::make_unique<checkdata::TParete>();
        std::size_t riga = 0;
        auto f2 = [](double v) {
            char b[32];
            std::snprintf(b, sizeof b, "%.2f", v);
            return std::string(b);
        };
        auto single = [](const checkdata::TDatiOut_Elem& e, std::size_t o) {
            float x = 0;
            std::memcpy(&x, e.data() + o, sizeof x);
            return static_cast<double>(x);
        };
        for (int64_t i = 0; i < checkdata::TParete::FileSize(); ++i) {
            r->FileRead(i);
            if (r->Mater != checkdata::MatCA || !r->NewVer || !r->Sismica)
                continue;
            SCOPED_TRACE("parete " + std::to_string(i + 1));
            ASSERT_LT(riga, t.Righe.size());
            const auto& c = t.Righe[riga++];
            ASSERT_EQ(c.size(), 9u);
            const auto& e = r->New_Slu.DatiVer.DOP.at(0);
            const auto s = e.SollBaseElem();
            EXPECT_GT(s.NSd_Max, 0.0f);
            EXPECT_EQ(c[0], std::to_string(i + 1));
            EXPECT_EQ(c[1], "0");
            const bool lungoX = std::fabs(r->Pf.X - r->Pi.X) > std::fabs(r->Pf.Y - r->Pi.Y);
            EXPECT_EQ(c[2], lungoX ? "1" : "2");
            EXPECT_EQ(c[3], f2(s.NSd_Max / 100.0));
            EXPECT_EQ(c[4], f2(0.7 * s.NSd_Max / 100.0));
            EXPECT_EQ(c[5], f2(std::fabs(single(e, checks::PezzoPareteCA::VEd)) / 100.0));
            EXPECT_EQ(c[6], f2(std::fabs(s.MSd_Max) / 10000.0));
            EXPECT_EQ(c[7], f2(std::fabs(single(e, checks::PezzoPareteCA::VRd)) / 100.0));
            EXPECT_EQ(c[8], f2(std::fabs(single(e, checks::PezzoPareteCA::MRd)) / 10000.0));
        }
        checkdata::TParete::FileChiudi();
        EXPECT_EQ(riga, t.Righe.size());
        EXPECT_GT(riga, 0u);

        // Geometry and bars (riferimenti/pareti_progetto_dorarca.py): a row
        // per wall its sheet lays out, from its record and its base
        // element's design; the walls designed by piers and lintels named in
        // the log instead.
        std::map<int, std::vector<std::string>> dsn;
        const auto righeDsn = dorarca::LeggiFileDorarCA(fuori / "F4_CLS_PAR_DSN.txt");
        ASSERT_GE(righeDsn.size(), 2u);
        EXPECT_EQ(std::count(righeDsn[0].begin(), righeDsn[0].end(), ';'), 27);
        for (std::size_t i = 1; i < righeDsn.size(); ++i) {
            const auto& l = righeDsn[i];
            ASSERT_FALSE(l.empty());
            EXPECT_EQ(l.back(), ';') << l;
            std::vector<std::string> c;
            std::string v;
            for (const char ch : l)
                if (ch == ';') {
                    c.push_back(v);
                    v.clear();
                } else {
                    v += ch;
                }
            ASSERT_EQ(c.size(), 28u) << l;
            dsn[std::stoi(c[0])] = c;
        }
        std::set<std::string> griglie;
        int scritte = 0, nominate = 0;
        checkdata::TParete::FileApri(false);
        for (int64_t i = 0; i < checkdata::TParete::FileSize(); ++i) {
            r->FileRead(i);
            if (r->Mater != checkdata::MatCA || !r->NewVer || !r->Sismica)
                continue;
            SCOPED_TRACE("parete " + std::to_string(i + 1) + " (progetto)");
            const auto it = dsn.find(static_cast<int>(i) + 1);
            if (it == dsn.end()) {
                const std::string nome = "- F4_CLS_PAR_DSN: la parete " + std::to_string(i + 1) + " ";
                EXPECT_NE(std::find_if(esito.Log.begin(), esito.Log.end(),
                                       [&](const std::string& l) { return l.rfind(nome, 0) == 0; }),
                          esito.Log.end());
                ++nominate;
                continue;
            }
            ++scritte;
            const auto& c = it->second;
            const auto& e = r->New_Slu.DatiVer.DOP.at(0);
            EXPECT_EQ(c[1], std::to_string(r->PiaEstrSup - r->PiaEstrInf + 1));
            EXPECT_EQ(c[2], f2(r->HTot));
            EXPECT_EQ(c[3], std::to_string(std::llround(r->Luce)));
            EXPECT_EQ(c[4], f2(r->Spess));
            EXPECT_EQ(c[5], std::to_string(std::llround(e.SollBaseElem().Altezza_Crit)));
            EXPECT_EQ(c[27], f2(r->Cop));
            // The base element's horizontal bars (diameter at byte 80, spacing
            // in cm at 84): two legs per metre of height.
            const int fiOr = e.data()[80];
            const double passoOr = single(e, 84);
            EXPECT_EQ(c[19], std::to_string(fiOr));
            EXPECT_EQ(c[23], f2(passoOr));
            EXPECT_EQ(c[13], f2(2 * std::numbers::pi * fiOr * fiOr / 400 * 1000 / (10 * passoOr)));
            // No edge stirrups in these walls: all bars in the web, a whole
            // even number of the web's bars (both faces).
            EXPECT_EQ(c[6], "0.00");
            EXPECT_EQ(c[11], "0.01");
            EXPECT_EQ(c[12], "0.01");
            const double fiW = std::stod(c[18]);
            const double n = std::stod(c[10]) / (std::numbers::pi * fiW * fiW / 400);
            EXPECT_NEAR(n, std::round(n), 0.02);
            EXPECT_EQ(std::llround(n) % 2, 0);
            EXPECT_GT(std::stoi(c[8]), 0);
            EXPECT_GT(std::stoi(c[9]), 0);
            griglie.insert(c[10] + "/" + c[13]);
        }
        checkdata::TParete::FileChiudi();
        EXPECT_EQ(scritte, 6);
        EXPECT_EQ(nominate, 6);
        EXPECT_EQ(griglie, (std::set<std::string>{"33.93/10.47", "15.71/4.02"}));
    }
    for (const auto& r : righe)
        EXPECT_EQ(r.find("nan"), std::string::npos) << r;

    // Site and limit states as the model holds them.
    const auto& sito = e->Modello.DatiGenModello.StrutturaDatiGenerali.Sito;
    const auto& a = caso.sito;
    EXPECT_EQ(k.at("COMUNE"), a.comune);
    EXPECT_EQ(k.at("LAT"), a.lat);
    EXPECT_EQ(k.at("LON"), a.lon);
    EXPECT_EQ(k.at("HLIV"), a.hliv);
    EXPECT_EQ(k.at("VN"), "50");
    EXPECT_EQ(k.at("CLASSE_USO"), "2");
    EXPECT_EQ(k.at("CAT_STR"), a.catStr);
    EXPECT_EQ(k.at("SISMA_ATTIVO"), "1");
    EXPECT_EQ(k.at("NUM_IMP_CMB"), a.impalcati);
    EXPECT_EQ(k.at("TELAI_INCROCIATI"), caso.filoCom > 0 ? "1" : "0");
    // Neither example has a cantilever or a vertical element off its base:
    // the frame stands on its fixed base, the walls on their raft and on
    // the walls below.
    EXPECT_EQ(k.at("ELEM_SBALZO"), "0");
    EXPECT_EQ(k.at("ELEM_STRUTT_IN_FALSO"), "0");
    // No bearing-capacity check of either example has a soil to run on
    // (the frame has no foundations, the walls' raft no strata).
    EXPECT_EQ(k.at("PROF_FOND"), "0.00");
    // The frame's roof carries its snow condition at L'Aquila, 714 m, zone
    // II (riferimenti/neve_vento_dorarca.py); the walls example has no snow
    // condition; neither example loads wind.
    if (std::string(caso.nome) == "telaio") {
        EXPECT_EQ(k.at("AZ_NEVE_CONSIDERATA"), "1");
        EXPECT_EQ(k.at("AZ_NEVE_ZONA_GEO"), "3");
        EXPECT_EQ(k.at("AZ_NEVE_QSK"), "2.72");
        EXPECT_EQ(k.at("AZ_NEVE_FALDA1_COEFF"), "0.80");
    } else {
        EXPECT_EQ(k.at("AZ_NEVE_CONSIDERATA"), "0");
        EXPECT_EQ(k.count("AZ_NEVE_QSK"), 0u);
    }
    EXPECT_EQ(k.at("AZ_VENTO_CONSIDERATA"), "0");
    const std::pair<const char*, int> stati[] = {{"SLO", 1}, {"SLD", 2}, {"SLV", 3}, {"SLC", 4}};
    for (const auto& [nome, i] : stati) {
        const auto& p = sito.Pericolosita[i];
        const std::string n = nome;
        EXPECT_EQ(k.at(n + "_AG"), dorarca::Fmt3(p.ag)) << n;
        EXPECT_EQ(k.at(n + "_F0"), dorarca::Fmt3(p.F0)) << n;
        EXPECT_EQ(k.at(n + "_TC0"), dorarca::Fmt3(p.TcStar)) << n;
    }
    // riferimenti/esempio_dorarca.py: Ss, Cc and the demand by hand from
    // the site's values.
    EXPECT_EQ(k.at("SLV_AG"), a.slvAg);
    EXPECT_EQ(k.at("SLV_F0"), a.slvF0);
    EXPECT_EQ(k.at("SLV_TC0"), a.slvTc);
    EXPECT_EQ(k.at("SLV_TR"), "474.561");
    EXPECT_EQ(k.at("SLV_SS"), a.slvSs);
    EXPECT_EQ(k.at("SLV_CC"), a.slvCc);
    EXPECT_EQ(k.at("DOMANDA_SISMICA_PGA"), a.pga);
    EXPECT_EQ(k.at("CP_PGA_CL"), a.pga);

    EXPECT_EQ(k.at("TS2_NUMERO_PAR_X"), a.parX);
    EXPECT_EQ(k.at("TS2_NUMERO_PAR_Y"), a.parY);
    EXPECT_EQ(k.at("TS2_TS3_SOMMA_L_X"), a.lX);
    EXPECT_EQ(k.at("TS2_TS3_SOMMA_L_Y"), a.lY);
    EXPECT_EQ(k.at("TS2_TS3_SOMMA_H_X"), a.hX);
    EXPECT_EQ(k.at("TS2_TS3_SOMMA_H_Y"), a.hY);
    // The base shears of the walls' checks: there where there are walls.
    EXPECT_EQ(std::stod(k.at("TS3_TAGL_X")) > 0, std::string(a.parX) != "0");
    EXPECT_EQ(std::stod(k.at("TS3_TAGL_Y")) > 0, std::string(a.parY) != "0");

    // The frame stands on fixed restraints, the walls on a raft; no piles.
    EXPECT_EQ(k.at("FOND_SUP_PRESENTI"), caso.fondazioni ? "1" : "0");
    EXPECT_EQ(k.at("FOND_PRO_PRESENTI"), "0");
    // The examples' preferences run no pounding check: no joint.
    EXPECT_EQ(k.at("MARTELLAMENTO"), "0");
    EXPECT_EQ(k.at("GIUNTO_DIRX"), "0");
    EXPECT_EQ(k.at("GIUNTO_DIRY"), "0");
    EXPECT_EQ(k.at("GIUNTO_DISTANZA_X"), "0.00");
    // Spans of 5.00 m and 4.50 m at most: none longer than 20 m.
    EXPECT_EQ(k.at("LUNGH_CAMPATE"), "0");
    {
        checks::TdatiStruCA ctrl;
        ctrl.Legge(e->Base + ".CtrlStru");
        EXPECT_EQ(k.at("RIGID_IN_PIANTA"), ctrl.Versione > 0 && ctrl.RegPia.Esito[3] ? "1" : "0");
    }
    // The modes' participating masses: the solver's own reached mass.
    const auto modi = e->Calcolo.GetDatiModi(0);
    EXPECT_EQ(k.at("AS_ANL_LIN_TIPO_ANALISI"), "2");
    EXPECT_EQ(k.at("AS_ANL_LIN_DN_MASSA_ECCX"), dorarca::Fmt2(modi.MassaRaggiunta[0]));
    EXPECT_EQ(k.at("AS_ANL_LIN_DN_MASSA_ECCY"), dorarca::Fmt2(modi.MassaRaggiunta[1]));
    EXPECT_EQ(k.at("AS_ANL_LIN_CD_SI_FSO_Q_X"), a.q);
    EXPECT_EQ(k.at("AS_ANL_LIN_CD_SI_FSO_Q_Y"), a.q);

    // The combination tables: one column per storey; snow on the roof of
    // the framed example (its user action "Neve"), none on the walls
    // example.
    {
        const auto slu = dorarca::TabellaDorarCA(dorarca::LeggiFileDorarCA(fuori / "F2_CMB_STA_SLU.txt"));
        const auto qp = dorarca::TabellaDorarCA(dorarca::LeggiFileDorarCA(fuori / "F2_CMB_STA_SLEp.txt"));
        ASSERT_EQ(slu.Intestazione.size(), std::stoul(a.impalcati) + 1);
        EXPECT_EQ(slu.Intestazione[0], "COMBO");
        EXPECT_EQ(slu.Righe.size(), caso.neve ? 4u : 2u);
        EXPECT_EQ(qp.Righe.size(), caso.neve ? 3u : 2u);
        if (caso.neve) {
            EXPECT_EQ(slu.Righe[2], (std::vector<std::string>{"2", "1", "1", "2"}));
            EXPECT_EQ(slu.Righe[3], (std::vector<std::string>{"3", "1", "1", "3"}));
            EXPECT_EQ(qp.Righe[2], (std::vector<std::string>{"2", "1", "1", "3"}));
        }
    }

    // The floors (riferimenti/carichi_solai_dorarca.py): every bay of
    // 5.00 x 4.50 m of every storey above the base has the examples' floor
    // type, residential, carried by the beams along X; the framed roof
    // carries the snow of L'Aquila.
    {
        EXPECT_EQ(dorarca::LeggiFileDorarCA(fuori / "F2_AZN_Q.txt"),
                  (std::vector<std::string>{"ID;CAT$1;Qk;PSI0;PSI1;PSI2", "1;A;2.00;0.70;0.50;0.30"}));
        const auto t = dorarca::TabellaDorarCA(dorarca::LeggiFileDorarCA(fuori / "F2_CAR_SUP.txt"));
        const int piani = std::stoi(a.impalcati);
        ASSERT_EQ(t.Righe.size(), static_cast<std::size_t>(4 * piani));
        for (std::size_t i = 0; i < t.Righe.size(); ++i) {
            const int piano = static_cast<int>(i) / 4 + 1;
            const std::string neve = caso.neve && piano == piani ? "2.18" : "0.00";
            EXPECT_EQ(t.Righe[i], (std::vector<std::string>{std::to_string(i % 4 + 1), std::to_string(piano), "22.50",
                                                            "3.00", "2.00", "0.00", neve, "1"}));
        }
        // Each storey's zones fill its outline: their areas add up to the
        // storey's plan area of the inventory (4 x 22.50 = 90.00).
        const auto inv = dorarca::TabellaDorarCA(dorarca::LeggiFileDorarCA(fuori / "F2_IND_DET.txt"));
        for (int p = 1; p <= piani; ++p) {
            double somma = 0;
            for (const auto& r : t.Righe)
                if (r[1] == std::to_string(p))
                    somma += std::stod(r[2]);
            const auto riga = std::find_if(inv.Righe.begin(), inv.Righe.end(),
                                           [&](const auto& r) { return r[0] == std::to_string(p); });
            ASSERT_NE(riga, inv.Righe.end()) << p;
            EXPECT_EQ(dorarca::Fmt2(somma), (*riga)[1]) << p;
        }
    }
    // The line loads: the 800 daN/m of the framed example's perimeter
    // beams below the roof, four of 5.00 m and four of 4.50 m per storey.
    if (std::string(caso.nome) == "telaio") {
        const auto t = dorarca::TabellaDorarCA(dorarca::LeggiFileDorarCA(fuori / "F2_CAR_LIN.txt"));
        ASSERT_EQ(t.Righe.size(), 16u);
        std::map<std::string, int> conta;
        for (std::size_t i = 0; i < t.Righe.size(); ++i) {
            const auto& r = t.Righe[i];
            EXPECT_EQ(r[0], std::to_string(i + 1));
            EXPECT_EQ(r[3], "0.00");
            EXPECT_EQ(r[4], "8.00");
            ++conta[r[1] + ":" + r[2]];
        }
        EXPECT_EQ(conta, (std::map<std::string, int>{{"1:4.50", 4}, {"1:5.00", 4}, {"2:4.50", 4}, {"2:5.00", 4}}));
    }
    // The modes: one row per mode of the life-safety analysis, as the
    // solver gives them; their masses in X add up to the mass reached.
    {
        const auto t = dorarca::TabellaDorarCA(dorarca::LeggiFileDorarCA(fuori / "F3_ANL_MOD.txt"));
        EXPECT_EQ(t.Intestazione, (std::vector<std::string>{"MODO", "MX", "MY", "MZ", "T"}));
        ASSERT_EQ(t.Righe.size(), static_cast<std::size_t>(e->Calcolo.GetNumModi(0)));
        double mx = 0;
        for (std::size_t i = 0; i < t.Righe.size(); ++i) {
            const auto& m = modi.Modi[i + 1];
            EXPECT_EQ(t.Righe[i], (std::vector<std::string>{std::to_string(i + 1), dorarca::Fmt2(m.MassaPerc[0]),
                                                            dorarca::Fmt2(m.MassaPerc[1]), dorarca::Fmt2(m.MassaPerc[2]),
                                                            dorarca::Fmt2(m.Periodo)}));
            mx += std::stod(t.Righe[i][1]);
        }
        EXPECT_NEAR(mx, std::stod(k.at("AS_ANL_LIN_DN_MASSA_ECCX")), 0.005 * (t.Righe.size() + 1));
    }
    for (const char* t : {"F2_MUR_DEF.txt", "F2_MUR_FAS.txt", "F2_MUR_MAS.txt", "F3_ANL_CCP_DIRX.txt",
                          "F3_ANL_SNL_DIRY.txt"})
        EXPECT_FALSE(fs::exists(fuori / t)) << t;

    // The materials: both examples build their members of one C25/30 with
    // B450C bars (riferimenti/materiali_dorarca.py).
    for (const char* t : {"F2_MAT_CLS_ELE.txt", "F2_MAT_CLS_FON.txt"}) {
        if (!fs::exists(fuori / t))
            continue;
        SCOPED_TRACE(t);
        EXPECT_EQ(dorarca::LeggiFileDorarCA(fuori / t),
                  (std::vector<std::string>{"ID;TIPO;CLASSE;RC;ECM;GAM_CC;GAM_CT", "1;1;0;30.00;31476.00;1.76;1.88"}));
    }
    for (const char* t : {"F2_MAT_BAR_ELE.txt", "F2_MAT_BAR_FON.txt"}) {
        if (!fs::exists(fuori / t))
            continue;
        SCOPED_TRACE(t);
        EXPECT_EQ(dorarca::LeggiFileDorarCA(fuori / t),
                  (std::vector<std::string>{"ID;TIPO;CLASSE;FY;FT;FT/FY;AGT$1;ES;GAM_S",
                                            "1;1;0;450.00;540.00;1.20;0.00;210000.00;1.15"}));
    }

    // The storey scheme: plan and heights by hand, weights, stiffnesses and
    // centres those the centres viewer shows for each storey.
    {
        const auto t = dorarca::TabellaDorarCA(dorarca::LeggiFileDorarCA(fuori / "F2_SCH_IMP2.txt"));
        ASSERT_EQ(t.Intestazione.size(), 26u);
        // The header's names as the filing spells them, "$1" kept.
        for (const auto& [i, nome] : std::vector<std::pair<std::size_t, const char*>>{
                 {1, "LX$1"}, {2, "LY$1"}, {4, "PE$1"}, {7, "AP$1"}, {8, "AI$1"}, {9, "WI"}})
            EXPECT_EQ(t.Intestazione[i], nome) << i;
        ASSERT_EQ(t.Righe.size(), caso.quote.size());
        const auto* sef = e->Calcolo.GetPSefInput();
        ASSERT_NE(sef, nullptr);
        const auto bar = checks::CalcolaBaricentri(*sef, e->Calcolo);
        for (std::size_t r = 0; r < t.Righe.size(); ++r) {
            const auto& g = t.Righe[r];
            SCOPED_TRACE("livello " + std::to_string(r));
            EXPECT_EQ(g[0], std::to_string(r));
            EXPECT_EQ(g[1], caso.lx);
            EXPECT_EQ(g[2], caso.ly);
            EXPECT_EQ(g[3], caso.quote[r]);
            const bool base = r == 0;
            EXPECT_EQ(g[19], base ? "0.00" : caso.dex);
            EXPECT_EQ(g[20], base ? "0.00" : caso.dey);
            if (base) {
                // No floor on the base: the middle of its plan, no weight.
                EXPECT_EQ(g[15], "5.00");
                EXPECT_EQ(g[16], "4.50");
                EXPECT_EQ(g[9], "0.00");
                continue;
            }
            ASSERT_LT(r, bar.Piani.size());
            const auto& p = bar.Piani[r];
            ASSERT_TRUE(p.Calcolato);
            EXPECT_GT(p.PesoW, 0);
            EXPECT_EQ(g[9], dorarca::Fmt2(p.PesoW / 100));
            EXPECT_EQ(g[12], dorarca::Fmt2(p.KX));
            EXPECT_EQ(g[13], dorarca::Fmt2(p.KY));
            EXPECT_EQ(g[14], dorarca::Fmt2(p.KT / 10000));
            EXPECT_EQ(g[15], dorarca::Fmt2(p.CentroMasse.X / 100));
            EXPECT_EQ(g[16], dorarca::Fmt2(p.CentroMasse.Y / 100));
            EXPECT_EQ(g[17], dorarca::Fmt2(p.CentroRigidezze.X / 100));
            EXPECT_EQ(g[18], dorarca::Fmt2(p.CentroRigidezze.Y / 100));
            EXPECT_EQ(g[25], "1"); // rigid floors
            // The storey shears of the seismic conditions: a storey carries
            // at least what the one above it does, and (the frame: its
            // columns carry it all) no more than its columns' shears added
            // in magnitude, the combination over the modes being a norm.
            const double qx = std::stod(g[10]), qy = std::stod(g[11]);
            EXPECT_GT(qx, 0);
            EXPECT_GT(qy, 0);
            if (r + 1 < t.Righe.size()) {
                EXPECT_GE(qx, std::stod(t.Righe[r + 1][10]));
                EXPECT_GE(qy, std::stod(t.Righe[r + 1][11]));
            }
            if (std::string(caso.nome) == "telaio") {
                const double z = std::stod(caso.quote[r - 1]) * 100 + 1;
                int cx = 0, cy = 0;
                for (int c = 1; c <= sef->NumAzioni(); ++c) {
                    if (cx == 0 && sef->Azioni[static_cast<std::size_t>(c)].Tipo == 4)
                        cx = c;
                    if (cy == 0 && sef->Azioni[static_cast<std::size_t>(c)].Tipo == 5)
                        cy = c;
                }
                ASSERT_GT(cx, 0);
                ASSERT_GT(cy, 0);
                double sx = 0, sy = 0;
                int colonne = 0;
                for (int el = 1; el <= sef->NumAste; ++el) {
                    const auto& a = sef->Aste[static_cast<std::size_t>(el)];
                    const double zi = sef->Nodi[static_cast<std::size_t>(a.NodoI)].Z;
                    const double zj = sef->Nodi[static_cast<std::size_t>(a.NodoJ)].Z;
                    if ((zi - z) * (zj - z) >= 0)
                        continue;
                    // Unrotated columns: section x along local y, so Txy
                    // is the shear along X and Txz the one along Y.
                    ASSERT_DOUBLE_EQ(a.Angolo, 90.0);
                    ++colonne;
                    sx += std::abs(e->Calcolo.GetDiagAsta(el, cx, 0, 0, nullptr, 1.0)[0][8]);
                    sy += std::abs(e->Calcolo.GetDiagAsta(el, cy, 0, 0, nullptr, 1.0)[0][6]);
                }
                EXPECT_EQ(colonne, 9);
                EXPECT_LE(qx, sx / 100 + 0.005);
                EXPECT_LE(qy, sy / 100 + 0.005);
            }
        }
    }

    // The two frames (riferimenti/telai_dorarca.py): frame 1 along x on
    // lines 4-5-6, frame 2 along y on 2-5-8, crossing on 5 at (500, 450);
    // every line stands on the fixed base (level 0). Their sections, the
    // 50 x 50 columns and the 30 x 50 beams; their spans, two per frame on
    // each of the four levels, in the frames' order; their columns, the
    // common line's once, on each of the three storeys.
    if (caso.filoCom > 0) {
        EXPECT_EQ(dorarca::LeggiFileDorarCA(fuori / "F2_TEL_DEF.txt"),
                  (std::vector<std::string>{"TELAIO;ALFA;FILI;X/Y", "1;0.00;3;4.50", "2;90.00;3;5.00"}));
        EXPECT_EQ(dorarca::LeggiFileDorarCA(fuori / "F2_TEL_FF.txt"),
                  (std::vector<std::string>{"FF;AT;XFF;LF", "5;0;0.00;0", "4;1;-5.00;0", "6;1;5.00;0", "2;2;-4.50;0",
                                            "8;2;4.50;0"}));
        EXPECT_EQ(dorarca::LeggiFileDorarCA(fuori / "F2_TEL_SEZ.txt"),
                  (std::vector<std::string>{"ID;B1;B2;A;J1;J2;Q1;Q2",
                                            "1;50.00;50.00;2500.00;520833.33;520833.33;0.00;0.00",
                                            "2;30.00;50.00;1500.00;312500.00;112500.00;0.00;0.00"}));
        const auto te = dorarca::TabellaDorarCA(dorarca::LeggiFileDorarCA(fuori / "F2_TEL_TE.txt"));
        ASSERT_EQ(te.Intestazione.size(), 13u);
        ASSERT_EQ(te.Righe.size(), 16u);
        std::set<std::string> id;
        for (std::size_t i = 0; i < te.Righe.size(); ++i) {
            const auto& r = te.Righe[i];
            id.insert(r[0]);
            // Level, then the span's two lines in its frame's order.
            EXPECT_EQ(r[1], std::to_string(i % 8 / 2)) << i;
            const char* fili[4][2] = {{"4", "5"}, {"5", "6"}, {"2", "5"}, {"5", "8"}};
            const std::size_t k = (i / 8) * 2 + i % 2;
            EXPECT_EQ(r[2], fili[k][0]) << i;
            EXPECT_EQ(r[3], fili[k][1]) << i;
            EXPECT_EQ(std::vector<std::string>(r.begin() + 4, r.end()),
                      (std::vector<std::string>{"0", "0", "1", "1", "0", "0", "0", "2", "2"}))
                << i;
        }
        EXPECT_EQ(id.size(), 16u);
        const auto pil = dorarca::TabellaDorarCA(dorarca::LeggiFileDorarCA(fuori / "F2_TEL_PIL.txt"));
        ASSERT_EQ(pil.Righe.size(), 15u);
        std::map<std::string, int> perFilo;
        for (const auto& r : pil.Righe) {
            ++perFilo[r[0]];
            EXPECT_EQ(std::stoi(r[2]), std::stoi(r[1]) + 1);
            EXPECT_EQ(std::vector<std::string>(r.begin() + 3, r.end()),
                      (std::vector<std::string>{"1", "1", "0", "0", "0", "1", "-90.00"}));
        }
        EXPECT_EQ(perFilo, (std::map<std::string, int>{{"2", 3}, {"4", 3}, {"5", 3}, {"6", 3}, {"8", 3}}));
    }

    // The column table: the interior column of the shared grid line,
    // storey by storey, at its foot. Its seismic terms carry no axial
    // force, so each direction's two ways give G1 + G2 + 0.3 Q; the
    // resisting moments of its 50 x 50 section at that force, and the
    // check's shear resistance (riferimenti/pilastri_dorarca.py).
    if (caso.filoCom > 0) {
        const auto t = dorarca::TabellaDorarCA(dorarca::LeggiFileDorarCA(fuori / "F4_CLS_PIL_VER.txt"));
        ASSERT_EQ(t.Intestazione.size(), 14u);
        ASSERT_EQ(t.Righe.size(), 3u);
        const auto* sef = e->Calcolo.GetPSefInput();
        ASSERT_NE(sef, nullptr);
        const double mrd[3] = {327.08, 305.27, 279.44};
        for (std::size_t r = 0; r < 3; ++r) {
            SCOPED_TRACE("livello " + std::to_string(r));
            const auto& g = t.Righe[r];
            EXPECT_EQ(g[0], std::to_string(r));
            const double z0 = 320.0 * static_cast<double>(r), z1 = z0 + 320;
            int el = 0;
            for (int k = 1; k <= sef->NumAste && el == 0; ++k) {
                const auto& a = sef->Aste[static_cast<std::size_t>(k)];
                const auto& ni = sef->Nodi[static_cast<std::size_t>(a.NodoI)];
                const auto& nj = sef->Nodi[static_cast<std::size_t>(a.NodoJ)];
                if (ni.X == 500 && ni.Y == 450 && nj.X == 500 && nj.Y == 450 &&
                    std::min(ni.Z, nj.Z) == z0 && std::max(ni.Z, nj.Z) == z1)
                    el = k;
            }
            ASSERT_GT(el, 0);
            const auto& a = sef->Aste[static_cast<std::size_t>(el)];
            const std::size_t piede =
                sef->Nodi[static_cast<std::size_t>(a.NodoI)].Z < sef->Nodi[static_cast<std::size_t>(a.NodoJ)].Z
                    ? 0
                    : std::min<std::size_t>(a.Suddivisioni, 19);
            double n = 0;
            for (int c = 1; c <= sef->NumAzioni(); ++c) {
                const uint8_t tipo = sef->Azioni[static_cast<std::size_t>(c)].Tipo;
                const double v = e->Calcolo.GetDiagAsta(el, c, 0, 0, nullptr, 1.0)[piede][3];
                if (tipo == 1 || tipo == 14)
                    n += v;
                else if (tipo == 2)
                    n += 0.3 * v;
                else if (tipo >= 4 && tipo <= 8) {
                    EXPECT_LT(std::abs(v), 1.0) << "condizione sismica " << c;
                }
            }
            EXPECT_LT(n, 0);
            const std::string ned = dorarca::Fmt2(-n / 100);
            for (const std::size_t k : {1, 2, 4, 8, 10})
                EXPECT_EQ(g[k], ned) << k;
            for (const std::size_t k : {3, 5, 9, 11})
                EXPECT_NEAR(std::stod(g[k]), mrd[r], 0.006) << k;
            // The stirrups' resistance of the column's last zone, as its
            // check stored it (N).
            {
                auto col = std::make_unique<checkdata::TColonna>();
                checkdata::TColonna::FileApri(false);
                double vrd = -1;
                for (int64_t i = 0; i < checkdata::TColonna::FileSize(); ++i) {
                    col->FileRead(i);
                    if (col->Filo != caso.filoCom || col->Piano != static_cast<int>(r) + 1)
                        continue;
                    const auto st =
                        checkdata::TStaffature::Leggi(col->Mat_CA.Taglio(0).data() + checkdata::TColonnaTaglioSLU::Staffe);
                    ASSERT_GE(st.NumBlocchi, 1);
                    vrd = checkdata::TBloccoStaffe::Leggi(st.Sect[static_cast<std::size_t>(st.NumBlocchi - 1)].data(),
                                                          checkdata::TBloccoStaffe::Taglio.VRdXY);
                }
                checkdata::TColonna::FileChiudi();
                ASSERT_GT(vrd, 0);
                EXPECT_EQ(g[6], dorarca::Fmt2(vrd / 1000));
            }
            for (const std::size_t k : {7, 12, 13})
                EXPECT_EQ(g[k], g[6]);
        }
        // The design table of the same new columns: their 20 bars of 14
        // mm, twelve on the faces across frame 1, 8.2 cm apart; stirrups,
        // critical length and cover as their check stored them (class B's
        // 110 mm in the critical zone, with capacity design off too: six
        // 8 mm legs at the confined foot of the ground storey, 27.42 cm2/m,
        // two above, 9.14 cm2/m; 50 cm)
        // (riferimenti/armature_pilastri_dorarca.py).
        const auto p = dorarca::TabellaDorarCA(dorarca::LeggiFileDorarCA(fuori / "F4_CLS_PIL_DSN.txt"));
        ASSERT_EQ(p.Intestazione.size(), 22u);
        ASSERT_EQ(p.Righe.size(), 3u);
        auto col = std::make_unique<checkdata::TColonna>();
        checkdata::TColonna::FileApri(false);
        for (int64_t i = 0; i < checkdata::TColonna::FileSize(); ++i) {
            col->FileRead(i);
            if (col->Filo != caso.filoCom)
                continue;
            const auto& g = p.Righe[static_cast<std::size_t>(col->Piano - 1)];
            SCOPED_TRACE("piano " + std::to_string(col->Piano));
            EXPECT_EQ(g[0], std::to_string(col->Piano - 1));
            const auto st =
                checkdata::TStaffature::Leggi(col->Mat_CA.Taglio(0).data() + checkdata::TColonnaTaglioSLU::Staffe);
            ASSERT_GE(st.NumBlocchi, 1);
            const auto ast = [&](int bracci) {
                return dorarca::Fmt2(bracci * st.Dia * st.Dia * 3.14159265358979 / 400 * 1000 / st.Passo(1));
            };
            const std::vector<std::string> attesa{
                g[0], "0", "0", "320.00", "320.00", dorarca::Fmt2(checks::LunghezzaCriticaStaffeColonnaCA(*col)),
                "1", "18.47", "12.32", "0.00", "0.00", ast(st.NumBracci), ast(st.NumBracciY), "14", "14",
                std::to_string(st.Dia), std::to_string(st.Dia), "8.20", "8.20", dorarca::Fmt2(st.Passo(1) / 10),
                dorarca::Fmt2(st.Passo(std::min<int>(2, st.NumBlocchi)) / 10), dorarca::Fmt2(col->Cop)};
            EXPECT_EQ(g, attesa);
            EXPECT_EQ(g[11], col->Piano == 1 ? "27.42" : "9.14");
            EXPECT_EQ(g[5], "50.00");
        }
        checkdata::TColonna::FileChiudi();
        EXPECT_FALSE(fs::exists(fuori / "F4_CLS_PIL_DSE.txt"));

        // The beams: the four spans of the two frames meeting line 5 (4-5,
        // 5-6 and 2-5, 5-8) on each of the four levels, ground beams
        // included; each row its span's check: the first and last stirrup
        // zones' resistances (N / 1000) and the ends' moments (daN cm /
        // 10000), top then bottom in tension.
        const auto tv = dorarca::TabellaDorarCA(dorarca::LeggiFileDorarCA(fuori / "F4_CLS_TE_VER.txt"));
        ASSERT_EQ(tv.Intestazione.size(), 8u);
        ASSERT_EQ(tv.Righe.size(), 16u);
        auto cam = std::make_unique<checkdata::TCampata>();
        checkdata::TCampata::FileApri(false);
        for (std::size_t k = 0; k < tv.Righe.size(); ++k) {
            const auto& g = tv.Righe[k];
            cam->FileRead(std::stoll(g[0]) - 1);
            SCOPED_TRACE("campata " + g[0]);
            EXPECT_TRUE(cam->Ni == 5 || cam->Nf == 5);
            EXPECT_EQ(g[1], std::to_string(k / 4));
            EXPECT_EQ(cam->PNi, static_cast<int>(k / 4));
            const auto st =
                checkdata::TStaffature::Leggi(cam->Mat_CA.Taglio(0).data() + checkdata::TCampataTaglioSLU::Staffe);
            const auto vrd = [&](int b) {
                return dorarca::Fmt2(checkdata::TBloccoStaffe::Leggi(st.Sect[static_cast<std::size_t>(b - 1)].data(),
                                                                     checkdata::TBloccoStaffe::Taglio.VRdXY) /
                                     1000);
            };
            const auto mr = [&](std::size_t o) {
                const auto m = cam->Mat_CA.V().Get<float>(checkdata::TCampata_Mat_CA::MomResEstrmiTrave + o);
                return dorarca::Fmt2(std::abs(m) / 10000);
            };
            EXPECT_EQ(g, (std::vector<std::string>{g[0], g[1], vrd(1), mr(4), mr(0), vrd(st.NumBlocchi), mr(12),
                                                   mr(8)}));
        }
        // Their design rows: 30 x 50 beams, the 24 cm floor on the spans
        // along x (frame 2: the floor loads lie between its lines), none
        // on those along y; 500 and 450 cm; the critical zone one depth
        // (ductility class B) with two 8 mm legs at 110 mm, 9.14 cm2/m (the
        // class's spacing binds with capacity design off too), 220 mm and
        // 4.57 cm2/m beyond it; the bars of the end on line 5 and of
        // mid-span as the check laid them
        // (riferimenti/armature_pilastri_dorarca.py).
        const auto td = dorarca::TabellaDorarCA(dorarca::LeggiFileDorarCA(fuori / "F4_CLS_TE_DSN.txt"));
        ASSERT_EQ(td.Intestazione.size(), 23u);
        ASSERT_EQ(td.Righe.size(), 16u);
        for (const auto& g : td.Righe) {
            cam->FileRead(std::stoll(g[0]) - 1);
            SCOPED_TRACE("campata " + g[0]);
            const bool lungoX = cam->PNi == cam->PNf && (cam->Nf - cam->Ni == 1);
            const auto e = checks::FerriFacceEntrataCampata(*cam, cam->Ni == 5 ? 0 : 2);
            const auto m = checks::FerriFacceEntrataCampata(*cam, 1);
            ASSERT_TRUE(e && m);
            const std::vector<std::string> attesa{
                g[0], g[1], "0", "30.00", "50.00", "30.00", "0.00", lungoX && g[1] != "0" ? "24.00" : "0.00",
                lungoX ? "500.00" : "450.00", "50.00", "1", dorarca::Fmt2(e->AreaSup), dorarca::Fmt2(e->AreaInf),
                dorarca::Fmt2(m->AreaSup), dorarca::Fmt2(m->AreaInf), "9.14", "4.57",
                std::to_string(std::min(e->DiamSup, e->DiamInf)), std::to_string(std::max(e->DiamSup, e->DiamInf)),
                "8", "11.00", "22.00", "3.00"};
            EXPECT_EQ(g, attesa);
        }
        checkdata::TCampata::FileChiudi();
        EXPECT_FALSE(fs::exists(fuori / "F4_ACC_COL_VER.txt"));
        EXPECT_FALSE(fs::exists(fuori / "F4_ACC_TE_VER.txt"));
    } else {
        EXPECT_FALSE(fs::exists(fuori / "F4_CLS_PIL_VER.txt"));
        EXPECT_FALSE(fs::exists(fuori / "F4_CLS_PIL_DSN.txt"));
    }

    // The least safety factors: the summary's, family by family.
    using namespace report;
    const auto f2 = [](double v) { return dorarca::Fmt2(std::min(100.0, v)); };
    const double res = MinimoRiepilogo(riepilogo, SR_SLV, true);
    EXPECT_LT(res, 100.0) << "nessuna verifica nel riepilogo";
    EXPECT_EQ(k.at("CP_FSU_ST_RES"), f2(res));
    EXPECT_EQ(k.at("CP_FSU_EQ_RES"), f2(res));
    EXPECT_EQ(k.at("CP_FSE_EQ_RES"), f2(MinimoRiepilogo(riepilogo, SR_SLD, true)));
    EXPECT_EQ(k.at("CP_FSE_ST_LR"), f2(MinimoRiepilogo(riepilogo, SR_SLERara, false)));
    EXPECT_EQ(k.at("CP_FSE_ST_LF"), f2(MinimoRiepilogo(riepilogo, SR_SLEFreq, false)));
    EXPECT_EQ(k.at("CP_FSE_ST_LQP"), f2(MinimoRiepilogo(riepilogo, SR_SLEQuasiPerm, false)));
    double rft = 100;
    for (const auto f : {FR_Platea, FR_PlintiP, FR_PlintiD, FR_Pali, FR_TraveCA, FR_TraveCAfond})
        rft = std::min<double>(rft, riepilogo.CoeffMinVerifica(f, SR_SLV, VR_CarLim));
    EXPECT_EQ(k.at("CP_FSU_ST_RFT"), f2(rft));
    EXPECT_EQ(k.at("CP_FSU_EQ_RFT"), f2(rft));
    // A state is considered where the summary holds a check of it, whatever
    // its factor (the walls' raft keeps 1000 at the service states: checked,
    // no demand).
    const auto controllata = [&](TStatoLimiteRiepilogo s) {
        for (const auto f : {FR_TraveCA, FR_PilastroCA, FR_PareteCA, FR_Platea, FR_TraveME, FR_PilastroME, FR_TraveLE,
                             FR_PilastroLE, FR_PlintiP, FR_PlintiD, FR_Pali, FR_TraveCAfond})
            for (int v = 0; v < NumVerificheRiepilogo; ++v)
                if (v != VR_CarLim &&
                    riepilogo.CoeffMinVerifica(f, s, static_cast<TVerificaRiepilogo>(v)) < TStatiLimite::NessunCoefficiente)
                    return "1";
        return "0";
    };
    EXPECT_EQ(k.at("SLE_R_CONSIDERATI"), controllata(SR_SLERara));
    EXPECT_EQ(k.at("SLE_F_CONSIDERATI"), controllata(SR_SLEFreq));
    EXPECT_EQ(k.at("SLE_QP_CONSIDERATI"), controllata(SR_SLEQuasiPerm));
    EXPECT_EQ(k.at("CP_FSU_EQ_GR"), "1.00");
}

INSTANTIATE_TEST_SUITE_P(
    Esempi, DorarCAEsempi,
    ::testing::Values(TCasoEsempio{"telaio", {TEdificioEsempio::Telaio, true, true}, 2, 5, 5, true, false,
                                   {"L'Aquila", "42.35", "13.4", "714", "3", "3", "0.261", "2.364", "0.346", "1.330", "1.490", "0.35",
                                    "0", "0", "0.00", "0.00", "0.00", "0.00", "2.50"},
                                   "10.10", "9.10", "0.50", "0.45", {"0.00", "3.20", "6.40", "9.60"}},
                      TCasoEsempio{"pareti", {TEdificioEsempio::Pareti, false, true}, 0, 0, 0, false, true,
                                   {"Perugia", "43.112", "12.389", "493", "2", "2", "0.188", "2.422", "0.307", "1.200", "1.393", "0.23",
                                    "8", "4", "30.00", "10.00", "24.00", "12.00", "2.00"},
                                   "10.10", "9.10", "0.50", "0.45", {"0.00", "3.00", "6.00"}}),
    [](const ::testing::TestParamInfo<TCasoEsempio>& i) { return std::string(i.param.nome); });

TEST(DorarCAAcciaioEsempio, PilastroDiAcciaioSulFiloComune)
{
    // The frame example with an HE 200 B (S275) column on grid line 1 of
    // its top storey, the line frames 1 and 4 share: the steel table holds
    // that column alone, the concrete table the two below it
    // (riferimenti/acciaio_dorarca.py).
    esempio_test::TEsempioCalcolato e;
    esempio_test::CalcolaModello(e, "dorarca-acciaio", esempi_risultati::CreaAcciaioLegno);
    ASSERT_TRUE(e.Riuscito);
    checkdata::ImpostaNomeFileTmp(e.Base);
    checks::GeneraElementiVerifiche(e.Modello, *e.Calcolo.GetPSefInput(), e.Calcolo, nullptr, 0);
    const auto telai = dorarca::CalcolaFiliTelai(e.Modello.Telai, 1, 4);
    ASSERT_EQ(telai.FiloCom, 1);
    const fs::path fuori = fs::path(e.Base).parent_path() / "tabelle";
    fs::create_directories(fuori);
    std::vector<std::string> log, omessi;
    dorarca::ScriviTabellaVerifichePilastriAcciaio(e.Modello, &e.Calcolo, 1, telai.FiliTel1, fuori, log, omessi);
    for (const auto& o : omessi)
        ADD_FAILURE() << o;
    const auto t = dorarca::TabellaDorarCA(dorarca::LeggiFileDorarCA(fuori / "F4_ACC_COL_VER.txt"));
    ASSERT_EQ(t.Intestazione.size(), 14u);
    ASSERT_EQ(t.Righe.size(), 1u);
    const auto& g = t.Righe[0];
    EXPECT_EQ(g[0], "2");
    // Frame 1 runs along X, across the profile's web: its bending is about
    // the weak axis, its shear along the flanges; frame 2's the strong
    // axis and the web. The axial forces stay below a quarter of Npl,Rd
    // and half the web's: no reduction.
    const auto v = [&](std::size_t k) { return std::stod(g[k]); };
    for (const std::size_t k : {3, 5})
        EXPECT_NEAR(v(k), 80.09, 0.006) << k;
    for (const std::size_t k : {9, 11})
        EXPECT_NEAR(v(k), 168.29, 0.006) << k;
    for (const std::size_t k : {6, 7})
        EXPECT_NEAR(v(k), 949.32, 0.006) << k;
    for (const std::size_t k : {12, 13})
        EXPECT_NEAR(v(k), 375.48, 0.006) << k;
    EXPECT_EQ(g[1], dorarca::Fmt2(std::max({v(2), v(4), v(8), v(10)})));
    EXPECT_LT(v(1), 100);

    // Under 1000 kN of compression both moments fall (EN 1993-1-1 6.36 and
    // 6.38), whichever the sign of N.
    auto c = std::make_unique<checkdata::TColonna>();
    checkdata::TColonna::FileApri(false);
    bool trovata = false;
    for (int64_t i = 0; i < checkdata::TColonna::FileSize() && !trovata; ++i) {
        c->FileRead(i);
        trovata = c->Filo == 1 && c->Mater == checkdata::MatAcciaio;
    }
    checkdata::TColonna::FileChiudi();
    ASSERT_TRUE(trovata);
    const auto r = dorarca::ResistenzeProfiloAsta(e.Modello, c->Aste.Id[1].Glob);
    EXPECT_NEAR(r.MomentoRidotto('y', -100000) / 10000, 97.26, 0.006);
    EXPECT_NEAR(r.MomentoRidotto('y', 100000) / 10000, 97.26, 0.006);
    EXPECT_NEAR(r.MomentoRidotto('z', -100000) / 10000, 71.10, 0.006);

    // Its IPE 300 beam 1-2 reaches line 1 in frame 1: the profile's
    // strong-axis plastic moment at both ends, both ways, and its web's
    // plastic shear; the timber beam 1-4 is in no steel table.
    dorarca::ScriviTabellaVerificheTraviAcciaio(e.Modello, &e.Calcolo, telai, fuori, log, omessi);
    for (const auto& o : omessi)
        ADD_FAILURE() << o;
    const auto tv = dorarca::TabellaDorarCA(dorarca::LeggiFileDorarCA(fuori / "F4_ACC_TE_VER.txt"));
    ASSERT_EQ(tv.Righe.size(), 1u);
    const auto& b = tv.Righe[0];
    EXPECT_EQ(b[1], "3");
    for (const std::size_t k : {3, 4, 6, 7})
        EXPECT_NEAR(std::stod(b[k]), 164.57, 0.006) << k;
    for (const std::size_t k : {2, 5})
        EXPECT_NEAR(std::stod(b[k]), 388.34, 0.006) << k;

    // The timber tables keep their header only: no file, the timber beam
    // 1-4 named instead; no timber column stands on line 1.
    omessi.clear();
    dorarca::ScriviTabellaVerifichePilastriLegno(e.Modello, &e.Calcolo, 1, telai.FiliTel1, fuori, log, omessi);
    dorarca::ScriviTabellaVerificheTraviLegno(e.Modello, &e.Calcolo, telai, fuori, log, omessi);
    EXPECT_FALSE(fs::exists(fuori / "F4_LEG_COL_VER.txt"));
    EXPECT_FALSE(fs::exists(fuori / "F4_LEG_TE_VER.txt"));
    ASSERT_EQ(omessi.size(), 1u);
    EXPECT_EQ(omessi[0].rfind("F4_LEG_TE_VER: campata ", 0), 0u) << omessi[0];
    EXPECT_NE(omessi[0].find(": trave in legno, resistenze non esportate"), std::string::npos) << omessi[0];
}

TEST(DorarCAEsistenteEsempio, PilastriEsistentiConCamicia)
{
    // The frame example assessed as an existing building: its columns'
    // rebar input (16 mm bars at the corners and mid-faces, 4 cm to their
    // axes, two 8 mm legs each way at 15 cm) and a concrete jacket on their
    // section type (10 and 8 cm each side, 20 mm corners, 3 and 2 bars of
    // 16 mm per side along the base and the height, 12 mm inner bars, 8 mm
    // stirrups at 10 cm): the existing columns' table holds the three
    // columns of line 5, the new columns' none
    // (riferimenti/armature_pilastri_dorarca.py).
    esempio_test::TEsempioCalcolato e;
    esempio_test::CalcolaModello(e, "dorarca-esistente", [](nubrel::TInputMovra& m) {
        nubrel::CreaEdificioEsempio(m);
        m.ModificaDatiGenerali([](nubrel::TStrutturaDatiGenerali& d) {
            d.Sito.qX = d.Sito.qY = 2.5f;
            d.Codici.TipoIntervento = nubrel::TTipoCalcoloIndicatore::Vulnerabilita;
        });
        nubrel::TSchemaFerriRettangolo schema;
        schema.passoStaffe = 15, schema.lungoH = schema.lungoB = true;
        nubrel::ArmaMembratureRettangolari(m, [&](float B, float H) { return nubrel::FerriRettangolo(B, H, schema); });
        vantor2::Consolidamento_Record r;
        r.Nome = "Camicia";
        r.Tipo = vantor2::ctAllargamentoPilastro;
        r.NumMatCls = 1, r.NumMatAcc = 1;
        r.R[1] = 10, r.R[2] = 8;
        r.B[1] = 20, r.B[2] = 16, r.B[3] = 3, r.B[4] = 2, r.B[5] = 12, r.B[6] = 10, r.B[7] = 8, r.B[8] = 1,
        r.B[9] = 1;
        r.ArmaturaInterna = 1;
        int indice = 0;
        m.ModificaConsolidamenti([&](vantor2::TForm_Editor_Tipologie_Consolidamento& ed) { indice = ed.Aggiungi(r); });
        for (int p = 0; p <= m.GestioneAste.numPiani(); ++p)
            for (int n = 1; n <= m.GestioneAste.numElementi(p); ++n) {
                const auto a = m.GestioneAste.getAsta1(p, n);
                if (a.TipoAsta != nubrel::TTipoAsta::Pilastro)
                    continue;
                vantor2::TSezione s = m.EditorTipologie.Tipologia(a.Sezione);
                if (s.NumConsolidamenti == 0) {
                    s.NumConsolidamenti = 1;
                    s.Consolidamenti[1] = static_cast<uint8_t>(indice + 1);
                    m.ModificaTipologia(a.Sezione, s);
                }
            }
    });
    ASSERT_TRUE(e.Riuscito);
    checkdata::ImpostaNomeFileTmp(e.Base);
    checks::GeneraElementiVerifiche(e.Modello, *e.Calcolo.GetPSefInput(), e.Calcolo, nullptr, 0);
    const auto telai = dorarca::CalcolaFiliTelai(e.Modello.Telai, 2, 5);
    ASSERT_EQ(telai.FiloCom, 5);
    const fs::path fuori = fs::path(e.Base).parent_path() / "tabelle";
    fs::create_directories(fuori);
    std::vector<std::string> log, omessi;
    dorarca::ScriviTabellaProgettoPilastriCA(e.Modello, &e.Calcolo, telai, fuori, log, omessi);
    dorarca::ScriviTabellaPilastriCAEsistenti(e.Modello, &e.Calcolo, telai, fuori, log, omessi);
    for (const auto& o : omessi)
        ADD_FAILURE() << o;
    EXPECT_FALSE(fs::exists(fuori / "F4_CLS_PIL_DSN.txt"));
    const auto t = dorarca::TabellaDorarCA(dorarca::LeggiFileDorarCA(fuori / "F4_CLS_PIL_DSE.txt"));
    ASSERT_EQ(t.Intestazione.size(), 29u);
    ASSERT_EQ(t.Righe.size(), 3u);
    // Frame 1 runs along X, the section's x: the jacket's height bars (2
    // per side) and its corners lie on the faces across it.
    for (std::size_t r = 0; r < 3; ++r) {
        SCOPED_TRACE("livello " + std::to_string(r));
        const auto& g = t.Righe[r];
        std::vector<std::string> attesa{std::to_string(r), "1", "12.06", "4.02", "6.70", "6.70", "15.00", g[7],
                                        "9.00", "1", "22.87", "16.59", "10.05", "10.05", "10.00", g[7],
                                        "0", "0.10", "0.10", "0.10", "5.00", "10.00", "0", "0.10", "0.10", "0.10",
                                        "0.10", "0.50", "0.50"};
        EXPECT_EQ(g, attesa);
        EXPECT_GT(std::stod(g[7]), 0);
    }
    // The frames' columns (riferimenti/telai_dorarca.py): every one
    // jacketed, 50 x 50 to 70 x 66 in the same concrete: 45.89 % added,
    // stiffness ratio 1.
    {
        const auto pil = dorarca::TabellaPilastriTelai(e.Modello, dorarca::ElencaAsteEMuriDeiNodi(e.Modello, telai));
        ASSERT_EQ(pil.size(), 16u);
        for (std::size_t i = 1; i < pil.size(); ++i)
            EXPECT_NE(pil[i].find(";1;1;1;45.89;1.00;1;-90.00"), std::string::npos) << pil[i];
    }

    // The spans' table after the assessment's checks: each span's own bars
    // at its end on line 5 (a 16 mm bar at each corner: 4.02 cm2 top and
    // bottom), its input stirrups (6.70 cm2/m, 15 cm), the floor's 24 cm
    // on the spans along x above the base, no strengthening.
    checks::TMotoreVerifiche mv(e.Modello, e.Base, e.Base + ".calcolazione");
    mv.NumThread = 2;
    mv.Esegui(false);
    // The demand-to-capacity extremes of the existing building's members:
    // ρ = 1 / S of every concrete bending section the run recorded, as the
    // records hold them (spans: their three sections; columns: foot,
    // middle and head).
    {
        const auto t = dorarca::EstremiRapportiTravi(e.Modello), p = dorarca::EstremiRapportiPilastri(e.Modello);
        ASSERT_TRUE(t.Trovati && p.Trovati);
        double tMin = 1e30, tMax = 0, pMin = 1e30, pMax = 0;
        auto cam = std::make_unique<checkdata::TCampata>();
        checkdata::TCampata::FileApri(false);
        for (int64_t i = 0; i < checkdata::TCampata::FileSize(); ++i) {
            cam->FileRead(i);
            const auto pf = cam->Mat_CA.PreFle(0);
            for (std::size_t k = 0; k < 3; ++k)
                if (const float s = pf.Get<float>(checkdata::TCampataPreFleSLU::ValResSezTrave + 140 * k + 24); s > 0)
                    tMin = std::min(tMin, 1.0 / s), tMax = std::max(tMax, 1.0 / s);
        }
        checkdata::TCampata::FileChiudi();
        auto col = std::make_unique<checkdata::TColonna>();
        checkdata::TColonna::FileApri(false);
        for (int64_t i = 0; i < checkdata::TColonna::FileSize(); ++i) {
            col->FileRead(i);
            const auto pf = col->Mat_CA.PreFle(0);
            for (std::size_t k = 0; k < 3; ++k)
                if (const float s = pf.Get<float>(checkdata::TColonnaPreFleSLU::ValResSezTrave + 140 * k + 24); s > 0)
                    pMin = std::min(pMin, 1.0 / s), pMax = std::max(pMax, 1.0 / s);
        }
        checkdata::TColonna::FileChiudi();
        EXPECT_NEAR(t.Min, tMin, 1e-9);
        EXPECT_NEAR(t.Max, tMax, 1e-9);
        EXPECT_NEAR(p.Min, pMin, 1e-9);
        EXPECT_NEAR(p.Max, pMax, 1e-9);
        EXPECT_LT(t.Min, t.Max);
        EXPECT_GT(p.Min, 0);
    }
    omessi.clear();
    dorarca::ScriviTabellaTraviCAEsistenti(e.Modello, &e.Calcolo, telai, fuori, log, omessi);
    for (const auto& o : omessi)
        ADD_FAILURE() << o;
    const auto tt = dorarca::TabellaDorarCA(dorarca::LeggiFileDorarCA(fuori / "F4_CLS_TE_DSE.txt"));
    ASSERT_EQ(tt.Intestazione.size(), 34u);
    ASSERT_EQ(tt.Righe.size(), 16u);
    auto cam = std::make_unique<checkdata::TCampata>();
    checkdata::TCampata::FileApri(false);
    for (const auto& g : tt.Righe) {
        cam->FileRead(std::stoll(g[0]) - 1);
        SCOPED_TRACE("campata " + g[0]);
        const bool lungoX = cam->Nf - cam->Ni == 1;
        std::vector<std::string> attesa{g[0], g[1], "30.00", "50.00", "0.00", "0.00",
                                        lungoX && g[1] != "0" ? "24.00" : "0.00", "1", "4.02", "4.02", "6.70",
                                        "15.00", dorarca::Fmt2(cam->Cop), "0.00", "0.00", "0", "0.01", "0.01",
                                        "0.01", "2.00", "0.50", "0", "0.10", "0.10", "0.10", "5.00", "10.00", "0",
                                        "0.10", "0.10", "0.10", "0.10", "0.50", "0.50"};
        EXPECT_EQ(g, attesa);
    }
    checkdata::TCampata::FileChiudi();
}

TEST(DorarCAPareteEsempio, ParetiDeiTelaiScelti)
{
    // The walls' building with two frames picked: line 7-8-9 (its
    // perimeter wall, 25 cm) and line 3-6-9 (columns and beams), crossing
    // on 9. The frame of the wall lists its two wall lines at each of the
    // two storeys, each storey's record once, from the level below it.
    auto e = esempio_test::CopiaEsempio("dorarca-pareti-telai", {TEdificioEsempio::Pareti, false, true});
    checkdata::ImpostaNomeFileTmp(e->Base);
    const int t1 = e->Modello.AggiungiTelaio({7, 8, 9});
    const int t2 = e->Modello.AggiungiTelaio({3, 6, 9});
    const auto telai = dorarca::CalcolaFiliTelai(e->Modello, t1, t2);
    ASSERT_EQ(telai.FiloCom, 9);
    const auto el = dorarca::ElencaAsteEMuriDeiNodi(e->Modello, telai);
    EXPECT_EQ(el.MuriT1.size(), 4u);
    EXPECT_TRUE(el.MuriT2.empty());
    const auto par = dorarca::TabellaParetiTelai(e->Modello, el);
    ASSERT_EQ(par.size(), 5u);
    std::vector<std::string> fili;
    for (std::size_t i = 1; i < par.size(); ++i) {
        const auto& r = par[i];
        EXPECT_EQ(r.back(), ';') << r;
        const auto c = r.find(';');
        fili.push_back(r.substr(c + 1));
    }
    EXPECT_EQ(fili, (std::vector<std::string>{"7;8;0;1;1;0;10;0.50;25.00;0;2;0;2;", "8;9;0;1;1;0;10;0.50;25.00;0;2;0;2;",
                                              "7;8;1;2;1;0;10;0.50;25.00;0;2;0;2;", "8;9;1;2;1;0;10;0.50;25.00;0;2;0;2;"}));
    // Frame 1 on the wall's line runs along x, frame 2 along y.
    EXPECT_EQ(dorarca::TabellaTelaiDefinizione(e->Modello, telai),
              (std::vector<std::string>{"TELAIO;ALFA;FILI;X/Y", "1;0.00;3;9.00", "2;90.00;3;10.00"}));
}

TEST(DorarCAPlintiTelai, PlintiSuPaliDeiTelai)
{
    // The example's footing (line 1) and cap on four piles D 60, L 1200
    // (line 2), checked; frames 1-2 and 2-3 (line 3 off at 800, 500, no
    // plinth) cross on 2. The cap's extent is its piles', where the check
    // laid them: a square of side Ra·√2 between the centres plus a
    // diameter, inside the 300 x 300 cap (riferimenti/telai_dorarca.py).
    TGuardiaPreferenzeVerifiche guardia;
    esempio_test::TEsempioCalcolato e;
    esempio_test::CalcolaModello(e, "dorarca-plinti-telai", [](nubrel::TInputMovra& m) {
        esempio_test::CreaPlintiSuPali(m, false);
        m.AggiungiFiloFisso(800, 500);
    });
    ASSERT_TRUE(e.Riuscito);
    checkdata::ImpostaNomeFileTmp(e.Base);
    checkdata::PreferenzeVerifiche().Varie.Esegui_Solo_Approccio_2 = true;
    const int t1 = e.Modello.AggiungiTelaio({1, 2}), t2 = e.Modello.AggiungiTelaio({2, 3});
    const auto telai = dorarca::CalcolaFiliTelai(e.Modello.Telai, t1, t2);
    ASSERT_EQ(telai.FiloCom, 2);
    std::vector<std::string> omessi;
    // Before the checks, and with the records generated but not checked,
    // the cap's piles stand where the check will lay them: the same rows.
    const auto prima = dorarca::TabellaPlintiSuPali(e.Modello, telai, omessi);
    checks::GeneraElementiVerifiche(e.Modello, *e.Calcolo.GetPSefInput(), e.Calcolo, nullptr, 0);
    const auto generati = dorarca::TabellaPlintiSuPali(e.Modello, telai, omessi);
    EXPECT_TRUE(omessi.empty());
    checks::TMotoreVerifiche mv(e.Modello, e.Base, e.Base + calcrun::SuffissoCalcolo);
    mv.NumThread = 1;
    mv.Esegui(false);
    const auto t = dorarca::TabellaPlintiSuPali(e.Modello, telai, omessi);
    EXPECT_EQ(prima, t);
    EXPECT_EQ(generati, t);
    EXPECT_TRUE(omessi.empty());
    ASSERT_EQ(t.size(), 3u);
    EXPECT_EQ(t[0], "FF;TM;MAT;BX;BY;H;A;NP;DP;LP;FP");
    // The piles the check verified, from its record: the extent is theirs
    // plus a diameter (riferimenti/telai_dorarca.py).
    const auto byte = vantor::CaricaFile(e.Base + ".Plinti");
    float x0 = 1e9f, x1 = -1e9f, y0 = 1e9f, y1 = -1e9f;
    int np = 0;
    for (std::size_t i = 0; i + checkdata::plinto::Dimensione <= byte.size(); i += checkdata::plinto::Dimensione) {
        const std::span<const uint8_t> rec(byte.data() + i, checkdata::plinto::Dimensione);
        int32_t filo = 0;
        std::memcpy(&filo, rec.data() + 2, sizeof filo);
        if (filo != 2)
            continue;
        const auto d = drawings::fondazioni::LeggiDatiDisegnoPlinto(rec, static_cast<int>(i / rec.size()) + 1, {});
        np = d.NumPali;
        for (int k = 0; k < np; ++k) {
            const auto& q = d.Pali[static_cast<std::size_t>(k)];
            x0 = std::min(x0, q.X), x1 = std::max(x1, q.X), y0 = std::min(y0, q.Y), y1 = std::max(y1, q.Y);
        }
    }
    ASSERT_EQ(np, 4);
    // Centres 90 cm each way of the cap's centre: a 240 x 240 square.
    EXPECT_EQ(dorarca::Fmt2(x1 - x0 + 60), "240.00");
    EXPECT_EQ(dorarca::Fmt2(y1 - y0 + 60), "240.00");
    EXPECT_EQ(t[1], "2;1;1;240.00;240.00;100;5.76;4;60;12.00;1.00;");
    // The footing: its own 200 x 180 x 60, no piles.
    EXPECT_EQ(t[2], "1;1;1;200.00;180.00;60;3.60;0;5;1.00;0.01;");
    // The cap's type changed and never checked: two piles D 60 one
    // diameter in from the ends of the longer side (Ra = 300 / 2 - 60 = 90),
    // along y when that is the longer, along x when x is; a pile count the
    // check has no layout for is named, no row.
    std::filesystem::remove(e.Base + ".Plinti");
    struct Caso {
        float B, L;
        int NumPali;
        std::string riga, omesso;
    };
    for (const Caso& c : {Caso{150, 300, 2, "2;1;1;60.00;240.00;100;1.44;2;60;12.00;1.00;", ""},
                          Caso{300, 150, 2, "2;1;1;240.00;60.00;100;1.44;2;60;12.00;1.00;", ""},
                          Caso{300, 300, 8, "1;1;1;200.00;180.00;60;3.60;0;5;1.00;0.01;",
                               "F2_TEL_PPF: il plinto su pali del filo 2 al piano 0: Plinto \"Plinto su 4 pali\": "
                               "numero di pali 8 non previsto (da 1 a 7)"}}) {
        auto& tp = e.Modello.EditorTipologiePlinti.Tipi()[1];
        tp.B = c.B;
        tp.L = c.L;
        tp.NumPali = static_cast<uint8_t>(c.NumPali);
        omessi.clear();
        const auto r = dorarca::TabellaPlintiSuPali(e.Modello, telai, omessi);
        ASSERT_GE(r.size(), 2u);
        EXPECT_EQ(r[1], c.riga) << c.B << " x " << c.L;
        EXPECT_EQ(omessi, c.omesso.empty() ? std::vector<std::string>{} : std::vector<std::string>{c.omesso});
    }
}

TEST(DorarCAPlintiTelai, TraviDiFondazioneDeiTelai)
{
    // The framed example with its base beams on a foundation section of
    // their own (30 x 50, a foundation type): frame 2 (lines 4-5-6) lists
    // them in the foundation beams' table, its width B the section's 30,
    // and leaves them out of the elevation beams'.
    esempio_test::TEsempioCalcolato e;
    esempio_test::CalcolaModello(e, "dorarca-travi-fondazione", [](nubrel::TInputMovra& m) {
        nubrel::CreaEdificioEsempio(m);
        m.ModificaDatiGenerali([](nubrel::TStrutturaDatiGenerali& d) { d.Sito.qX = d.Sito.qY = 2.5f; });
        vantor2::TSezione f = m.EditorTipologie.Tipologia(2);
        f.Nome = "Trave di fondazione 30x50";
        f.Fondazione = true;
        const int tf = m.AggiungiTipologia(f);
        for (int k = 1; k <= m.GestioneAste.numElementi(0); ++k)
            if (nubrel::AstaOrizzontale(m.GestioneAste.getAsta1(0, k).TipoAsta))
                m.GestioneAste.setTipSezione(0, k, tf);
    });
    ASSERT_TRUE(e.Riuscito);
    checkdata::ImpostaNomeFileTmp(e.Base);
    checks::GeneraElementiVerifiche(e.Modello, *e.Calcolo.GetPSefInput(), e.Calcolo, nullptr, 0);
    const auto telai = dorarca::CalcolaFiliTelai(e.Modello.Telai, 2, 5);
    ASSERT_EQ(telai.FiloCom, 5);
    const auto el = dorarca::ElencaAsteEMuriDeiNodi(e.Modello, telai);
    const auto tf = dorarca::TabellaTraviTelai(e.Modello, telai, el, false);
    ASSERT_EQ(tf.size(), 5u) << (tf.size() > 1 ? tf[1] : "");
    EXPECT_EQ(tf[0], "ID;FF1;FF2;TM;MAT_B;MAT_R;RR;CU;SEZ;AXIS;B");
    const char* fili[4] = {"4;5;", "5;6;", "2;5;", "5;8;"};
    for (std::size_t i = 1; i < tf.size(); ++i) {
        const auto c = tf[i].find(';');
        EXPECT_EQ(tf[i].substr(c + 1), std::string(fili[i - 1]) + "1;1;0;0;0;3;2;30.00") << tf[i];
    }
    // The elevation beams: the three storeys above, two spans a frame.
    EXPECT_EQ(dorarca::TabellaTraviTelai(e.Modello, telai, el, true).size(), 1u + 12u);
}
