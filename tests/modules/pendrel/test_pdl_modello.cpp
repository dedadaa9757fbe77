// The floor module's model: the new floor, node insertion and deletion,
// restraints, overhangs, the seismic action, the stream written and read
// back (the current version and the older ones with their conversions), the
// ".gen" file, and the default combinations and load patterns. The
// combination counts and coefficients by hand: riferimenti/combinazioni_solaio.py.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <limits>

#include "checkdata/records/UStruttureDatiVerifiche.h"
#include "modules/pendrel/Pdl_Combinazioni.h"
#include "modules/pendrel/pdl_class.h"
#include "platform/vantor/Dialoghi.h"
#include "platform/vantor/Errori.h"
#include "platform/vantor/Flussi.h"

using namespace pendrel;
namespace fs = std::filesystem;

namespace {

// A cast steel-deck floor of `luci` spans (mm) on pinned supports.
Tpdl_class Striscia(const std::vector<float>& luci, uint8_t tipo = 2)
{
    Tpdl_class m;
    m.Clear();
    TGRUFO_Solaio s = m.solaio();
    s.TipoSolaioGrufo(tipo);
    s.LarghezzaStriscia(1000);
    m.solaio(s);
    float x = 0;
    m.SetPt(0, 0, 0);
    for (std::size_t i = 0; i < luci.size(); ++i) {
        if (static_cast<int>(i) + 1 >= m.NumNodi())
            m.AddNodo();
        x += luci[i];
        m.SetPt(static_cast<int>(i) + 1, x, 0);
    }
    for (int i = 0; i < m.NumNodi(); ++i)
        m.SetVincE(i, Tpdl_VincE::VE_Cerniera, 200);
    return m;
}

std::vector<uint8_t> Flusso(const Tpdl_class& m)
{
    vantor::TFlussoMemoria f;
    m.salva_Stream(f);
    m.salvaCarichi_Agg_stream(f);
    return f.Dati();
}

} // namespace

TEST(PdlModello, NuovoSolaio)
{
    Tpdl_class m;
    m.Clear();
    ASSERT_EQ(m.NumNodi(), 2);
    EXPECT_EQ(m.NumAste(), 1);
    EXPECT_EQ(m.getNodo(0).x, 0);
    EXPECT_EQ(m.getNodo(1).x, 5000);
    EXPECT_EQ(m.getNodo(1).Vincolo, Tpdl_VincE::VE_Libero);
    EXPECT_EQ(m.getNodo(1).LarghezzaAppoggio, 0);
    EXPECT_EQ(m.getAsta(0).NodoI, 0);
    EXPECT_EQ(m.getAsta(0).NodoJ, 1);
    EXPECT_EQ(m.DatiGen().Normativa(), 6);
    EXPECT_FLOAT_EQ(m.DatiGen().GammaG1(), 1.3f);
    EXPECT_FLOAT_EQ(m.DatiGen().Psi0(), 0.7f);
    EXPECT_FLOAT_EQ(m.DatiGen().Psi2(), 0.3f);
    EXPECT_FALSE(m.SismaPresente());
    const auto b = m.CalcolaIngombro();
    EXPECT_EQ(b.XMax, 5000);
    EXPECT_THROW(m.getNodo(2), vantor::ERangeError);
}

TEST(PdlModello, NodiAggiuntiEInseriti)
{
    Tpdl_class m;
    m.Clear();
    m.AddNodo(2); // appended: 2000 beyond the last
    EXPECT_EQ(m.getNodo(2).x, 7000);
    m.SetPt(1, 5000, 0);
    m.SetPt(2, 10000, 0);
    ASSERT_EQ(m.NumAste(), 2);
    m.SetPosVer(0, 11);
    m.SetPosVer(1, 22);
    m.AddNodo(1); // inserted at half of 5000
    ASSERT_EQ(m.NumNodi(), 4);
    EXPECT_EQ(m.getNodo(1).x, 2500);
    EXPECT_EQ(m.getNodo(2).x, 5000);
    ASSERT_EQ(m.NumAste(), 3);
    EXPECT_EQ(m.getAsta(2).NodoI, 2);
    EXPECT_EQ(m.getAsta(2).NodoJ, 3);
    // Member records keep their positions.
    EXPECT_EQ(m.getAsta(0).PosVer, 11);
    EXPECT_EQ(m.getAsta(1).PosVer, 22);
    m.CancNodo(1);
    EXPECT_EQ(m.NumNodi(), 3);
    EXPECT_EQ(m.NumAste(), 2);
    EXPECT_EQ(m.getNodo(1).x, 5000);
}

TEST(PdlModello, VincoliSbalziESisma)
{
    Tpdl_class m = Striscia({4000, 4000, 2000});
    m.SetMolle(1, 100, 0, 0, true, false, true);
    EXPECT_EQ(m.GetVincE(1), Tpdl_VincE::VE_Molle);
    EXPECT_EQ(m.getNodo(1).LarghezzaAppoggio, 0);
    m.SetVincE(0, Tpdl_VincE::VE_Libero, 0);
    m.SetVincE(3, Tpdl_VincE::VE_Puntello, 0);
    // Kinds (0, 4, 1, 3): the first and the last member overhang.
    EXPECT_EQ(m.GetAsteSbalzi(), (std::vector<int>{0, 2}));
    auto g = m.DatiGen();
    g.Sisma(1);
    m.DatiGen(g);
    ASSERT_TRUE(m.SismaPresente());
    EXPECT_EQ(m.AzioneSisma().front().Nome, "Sisma");
    EXPECT_EQ(m.AzioneSisma().front().Codice, 4);
    Tpdl_class f = Striscia({4000});
    f.SetVincE(0, Tpdl_VincE::VE_Incastro, 0);
    f.SetVincE(1, Tpdl_VincE::VE_Incastro, 0);
    auto gf = f.DatiGen();
    gf.Sisma(1);
    f.DatiGen(gf);
    EXPECT_FALSE(f.SismaPresente());
}

// A seismic floor has the seismic action exactly when an end member is a
// cantilever: a tip free, propped (free in service) or held only
// horizontally, none of which holds it vertically; a tip with a vertical
// support ends a span. Each kind at either end. Before, the horizontally
// held tip listed its cantilever but took no seismic action. A stored
// floor of that kind written without the action gets it when read.
TEST(PdlModello, SismaDegliSbalziPerVincoloInPunta)
{
    struct Caso {
        Tpdl_VincE punta;
        bool sbalzo;
    };
    for (const Caso& k : {Caso{Tpdl_VincE::VE_Libero, true}, Caso{Tpdl_VincE::VE_Cerniera, false},
                          Caso{Tpdl_VincE::VE_Incastro, false}, Caso{Tpdl_VincE::VE_Puntello, true},
                          Caso{Tpdl_VincE::VE_SoloVerticale, false}, Caso{Tpdl_VincE::VE_SoloOrizzontale, true}})
        for (const bool inizio : {true, false}) {
            SCOPED_TRACE(std::to_string(static_cast<int>(k.punta)) + (inizio ? " inizio" : " fine"));
            Tpdl_class m = Striscia({1500, 4000});
            auto g = m.DatiGen();
            g.Sisma(1);
            m.DatiGen(g);
            ASSERT_FALSE(m.SismaPresente());
            m.SetVincE(inizio ? 0 : 2, k.punta, 0);
            EXPECT_EQ(m.GetAsteSbalzi(), k.sbalzo ? std::vector<int>{inizio ? 0 : 1} : std::vector<int>{});
            EXPECT_EQ(m.SismaPresente(), k.sbalzo);
            // Without the seismic switch, none.
            auto n = m.DatiGen();
            n.Sisma(0);
            m.DatiGen(n);
            EXPECT_FALSE(m.SismaPresente());
        }

    // Written without the action (count 0 in place of one 32-byte entry).
    Tpdl_class m = Striscia({4000});
    m.SetVincE(1, Tpdl_VincE::VE_SoloOrizzontale, 0);
    auto g = m.DatiGen();
    g.Sisma(1);
    m.DatiGen(g);
    ASSERT_TRUE(m.SismaPresente());
    vantor::TFlussoMemoria c;
    m.salva_Stream(c);
    auto d = c.Dati();
    const std::size_t offNodi = 8, offAste = offNodi + 2 * 453 + 4, offBlocco = offAste + 730,
                      offSisma = offBlocco + 90143 + 600423;
    int32_t conta = 0;
    std::memcpy(&conta, d.data() + offSisma, 4);
    ASSERT_EQ(conta, 1);
    conta = 0;
    std::memcpy(d.data() + offSisma, &conta, 4);
    d.erase(d.begin() + static_cast<std::ptrdiff_t>(offSisma + 4), d.begin() + static_cast<std::ptrdiff_t>(offSisma + 36));
    const fs::path dir = fs::path(MOVRA_TEST_TMP) / "pdl_modello_punta";
    fs::create_directories(dir);
    {
        std::ofstream f(dir / "punta.gen", std::ios::binary);
        f.write(reinterpret_cast<const char*>(d.data()), static_cast<std::streamsize>(d.size()));
    }
    Tpdl_class r;
    ASSERT_TRUE(r.apri(dir / "punta"));
    fs::remove_all(dir);
    EXPECT_TRUE(r.SismaPresente());
    ASSERT_EQ(r.AzioneSisma().size(), 1u);
    EXPECT_EQ(r.AzioneSisma().front().Nome, "Sisma");
}

// Springs at a tip hold it vertically only with a vertical stiffness (or
// rigid): a spring of none holds nothing, and its member is an overhang
// with the seismic action, as a free tip. Either end.
TEST(PdlModello, MollaSenzaRigidezzaVerticaleInPunta)
{
    struct Caso {
        float ky;
        bool rigida, sbalzo;
    };
    for (const Caso& k : {Caso{0, false, true}, Caso{50, false, false}, Caso{0, true, false}})
        for (const bool inizio : {true, false}) {
            SCOPED_TRACE(std::to_string(k.ky) + (k.rigida ? " rigida" : "") + (inizio ? " inizio" : " fine"));
            Tpdl_class m = Striscia({1500, 4000});
            auto g = m.DatiGen();
            g.Sisma(1);
            m.DatiGen(g);
            ASSERT_FALSE(m.SismaPresente());
            // Rigid horizontally and in rotation: only the vertical holds or not.
            m.SetMolle(inizio ? 0 : 2, k.ky, 0, 0, k.rigida, true, true);
            EXPECT_EQ(m.GetAsteSbalzi(), k.sbalzo ? std::vector<int>{inizio ? 0 : 1} : std::vector<int>{});
            EXPECT_EQ(m.SismaPresente(), k.sbalzo);
        }
}

// A stored seismic cast floor whose tip is held only horizontally, written
// before such a tip took the seismic action (its tables without one), with
// the engineer's own: a user action, two ultimate combinations and one
// characteristic of his, and his coefficient in default combination 1.
// Opened, it gets the action and new default tables, keeps his
// combinations on their actions' new rows (none on the seismic action) and
// says so on opening: what was rebuilt, why, what was kept and what was
// reassigned.
TEST(PdlModello, SbalzoSismicoRiapertoConservaLeCombinazioniDellUtente)
{
    Tpdl_class m = Striscia({4000, 1500});
    m.SetVincE(2, Tpdl_VincE::VE_SoloOrizzontale, 0);
    ASSERT_FALSE(m.SismaPresente());
    const int az = m.GetNumAzioniFisse(1), fs = m.GetNumCombinazioniFisse(1, TV_Slv),
              fc = m.GetNumCombinazioniFisse(1, TV_Caratteristica), F = m.NumFrameCarDin();
    // Two supported span ends past the first support: three patterns; six
    // fixed actions, four fixed ultimate combinations (by hand in
    // riferimenti/combinazioni_solaio.py), six with the seismic pair.
    ASSERT_EQ(F, 3);
    ASSERT_EQ(az, 6);
    ASSERT_EQ(fs, 4);
    ASSERT_EQ(fc, 1);
    auto cc = m.GetDatiCC(1);
    const float g2 = cc.Coeff(TV_Slv, 1, 0);
    cc.NumAzioniUtente(1);
    cc.NomeAzioneUtente(1, "Neve");
    cc.NumCombUtente(TV_Slv, 2);
    cc.Coeff(TV_Slv, 0, fs, 1.3f);
    cc.Coeff(TV_Slv, 2, fs, 1.05f);
    cc.Coeff(TV_Slv, az, fs, 1.5f); // his action
    cc.Coeff(TV_Slv, 0, fs + 1, 1.0f);
    cc.Coeff(TV_Slv, 3, fs + 1, 0.9f); // the first pattern
    cc.NumCombUtente(TV_Caratteristica, 1);
    cc.Coeff(TV_Caratteristica, 2, fc, 0.7f);
    cc.Coeff(TV_Slv, 1, 0, 1.35f);
    m.setDatiCombinazioni(1, cc);
    vantor::TFlussoMemoria c;
    m.salva_Stream(c);
    auto d = c.Dati();
    // The seismic switch on: byte 292 of the general data, which follow the
    // kind byte of the data block.
    const std::size_t offBlocco = 8 + 3 * 453 + 4 + 2 * 730;
    ASSERT_EQ(d.at(offBlocco + 1 + 292), 0);
    d[offBlocco + 1 + 292] = 1;
    const fs::path dir = fs::path(MOVRA_TEST_TMP) / "pdl_modello_sbalzo_sismico";
    fs::create_directories(dir);
    {
        std::ofstream f(dir / "sbalzo.gen", std::ios::binary);
        f.write(reinterpret_cast<const char*>(d.data()), static_cast<std::streamsize>(d.size()));
    }
    auto dialoghi = std::make_unique<vantor::TDialoghiScriptati>();
    auto* mostrati = dialoghi.get();
    auto prima = vantor::InstallaDialoghi(std::move(dialoghi));
    Tpdl_class r(true);
    const bool aperto = r.apri(dir / "sbalzo");
    const auto visti = mostrati->mostrati;
    vantor::InstallaDialoghi(std::move(prima));
    fs::remove_all(dir);
    ASSERT_TRUE(aperto);
    ASSERT_TRUE(r.SismaPresente());
    ASSERT_EQ(r.NumFrameCarDin(), F);
    ASSERT_EQ(r.GetNumCombinazioniFisse(1, TV_Slv), fs + 2);
    const auto& t = r.GetDatiCC(1);
    EXPECT_EQ(t.NomeAzioneUtente(1), "Neve");
    ASSERT_EQ(t.NumCombUtente(TV_Slv), 2);
    ASSERT_EQ(t.NumCombUtente(TV_Caratteristica), 1);
    // Rows: G1 G2 Q Sisma, the patterns, his action (az + 1).
    std::vector<float> primo(static_cast<std::size_t>(az + 2), 0), secondo = primo;
    primo[0] = 1.3f;
    primo[2] = 1.05f;
    primo[static_cast<std::size_t>(az + 1)] = 1.5f;
    secondo[0] = 1.0f;
    secondo[4] = 0.9f;
    for (int a = 0; a < az + 2; ++a) {
        EXPECT_FLOAT_EQ(t.Coeff(TV_Slv, a, fs + 2), primo[static_cast<std::size_t>(a)]) << a;
        EXPECT_FLOAT_EQ(t.Coeff(TV_Slv, a, fs + 3), secondo[static_cast<std::size_t>(a)]) << a;
    }
    EXPECT_FLOAT_EQ(t.Coeff(TV_Caratteristica, 2, fc), 0.7f);
    EXPECT_FLOAT_EQ(t.Coeff(TV_Caratteristica, 3, fc), 0);
    // The new seismic pair and his default combination back at its value.
    EXPECT_FLOAT_EQ(t.Coeff(TV_Slv, 3, 1), 1);
    EXPECT_FLOAT_EQ(t.Coeff(TV_Slv, 3, 2), -1);
    EXPECT_FLOAT_EQ(t.Coeff(TV_Slv, 1, 0), g2);
    const std::string avviso =
        "Attenzione: combinazioni di carico ricostruite: è stata aggiunta l'azione sismica \"Sisma\" (sisma attivo e "
        "un estremo del solaio non trattenuto verticalmente: sbalzo). Slv fase 2: predefinite " +
        std::to_string(fs) + ", ora " + std::to_string(fs + 2) +
        "; riassegnati i coefficienti predefiniti delle combinazioni modificate n. 1; conservate le combinazioni "
        "aggiunte n. " +
        std::to_string(fs + 1) + ", " + std::to_string(fs + 2) + ", ora dalla n. " + std::to_string(fs + 3) +
        ", senza l'azione sismica. Sle caratteristica fase 2: predefinite " + std::to_string(fc) +
        "; conservate le combinazioni aggiunte n. " + std::to_string(fc + 1) +
        ", senza l'azione sismica. Ripetere il calcolo e le verifiche.";
    EXPECT_EQ(r.AvvisoCombinazioni(), avviso);
    ASSERT_EQ(visti.size(), 1u);
    EXPECT_EQ(visti[0].testo, avviso);
    EXPECT_EQ(visti[0].tipo, vantor::TTipoMessaggio::Avviso);

    // Opened again once saved, nothing more to rebuild and nothing said.
    vantor::TFlussoMemoria c2;
    r.salva_Stream(c2);
    vantor::TFlussoMemoria letto(c2.Dati());
    Tpdl_class l;
    ASSERT_TRUE(l.apri_stream_esito(letto));
    l.CompletaDati();
    EXPECT_TRUE(l.AvvisoCombinazioni().empty());
    EXPECT_EQ(l.GetDatiCC(1).NumCombUtente(TV_Slv), 2);
}

// The other way: a file that holds the seismic action its floor no longer
// calls for (its seismic switch off). Reopened, the action goes; of the
// engineer's two ultimate combinations the one that combined it no longer
// holds and goes, the other keeps its coefficients one row up.
TEST(PdlModello, AzioneSismicaToltaAllaRiapertura)
{
    Tpdl_class m = Striscia({4000, 1500});
    m.SetVincE(2, Tpdl_VincE::VE_Libero, 0);
    auto g = m.DatiGen();
    g.Sisma(1);
    m.DatiGen(g);
    ASSERT_TRUE(m.SismaPresente());
    const int fs = m.GetNumCombinazioniFisse(1, TV_Slv);
    auto cc = m.GetDatiCC(1);
    cc.NumCombUtente(TV_Slv, 2);
    cc.Coeff(TV_Slv, 0, fs, 1.0f);
    cc.Coeff(TV_Slv, 3, fs, 1.0f); // the seismic action
    cc.Coeff(TV_Slv, 0, fs + 1, 1.3f);
    cc.Coeff(TV_Slv, 4, fs + 1, 1.0f); // the first pattern
    m.setDatiCombinazioni(1, cc);
    vantor::TFlussoMemoria c;
    m.salva_Stream(c);
    auto d = c.Dati();
    const std::size_t offBlocco = 8 + 3 * 453 + 4 + 2 * 730;
    ASSERT_EQ(d.at(offBlocco + 1 + 292), 1);
    d[offBlocco + 1 + 292] = 0;
    vantor::TFlussoMemoria letto(d);
    Tpdl_class r;
    ASSERT_TRUE(r.apri_stream_esito(letto));
    r.CompletaDati();
    EXPECT_FALSE(r.SismaPresente());
    ASSERT_EQ(r.GetNumCombinazioniFisse(1, TV_Slv), fs - 2);
    const auto& t = r.GetDatiCC(1);
    ASSERT_EQ(t.NumCombUtente(TV_Slv), 1);
    EXPECT_FLOAT_EQ(t.Coeff(TV_Slv, 0, fs - 2), 1.3f);
    EXPECT_FLOAT_EQ(t.Coeff(TV_Slv, 3, fs - 2), 1.0f);
    EXPECT_FLOAT_EQ(t.Coeff(TV_Slv, 4, fs - 2), 0);
    EXPECT_NE(r.AvvisoCombinazioni().find("è stata tolta l'azione sismica (sisma non attivo)"),
              std::string::npos)
        << r.AvvisoCombinazioni();
    EXPECT_NE(r.AvvisoCombinazioni().find("conservate le combinazioni aggiunte n. " + std::to_string(fs + 2) +
                                          ", ora dalla n. " + std::to_string(fs - 1) +
                                          "; eliminate le combinazioni aggiunte n. " + std::to_string(fs + 1) +
                                          ", che comprendevano l'azione sismica tolta"),
              std::string::npos)
        << r.AvvisoCombinazioni();
}

TEST(PdlModello, FlussoLettoUguale)
{
    Tpdl_class m = Striscia({4000, 5000});
    m.SetVincE(2, Tpdl_VincE::VE_Incastro, 300);
    m.CurrentFaseC(1);
    m.CurrentAzioneUt(2);
    m.SetDatiCaricoRip(1, {1.5f, 250}, {0, 80});
    m.SetDatiCaricoConc(1, {3, -400}, 12);
    m.SetAzioniUtente(1, {"Tramezzi", "Neve"});
    m.SetCarichi_Agg({{"Vento", 4, 2, {{1, 2}, {3, 4}}}});
    auto g = m.DatiGen();
    g.CaricoG2(200);
    g.CaricoQ(300);
    g.Progettista("Ing. Rossi");
    m.DatiGen(g);
    const auto b = Flusso(m);
    // Version, 3 nodes, 2 members, the block, the combination data, no
    // seismic action, the patterns, 21 load types, no type-11 block (its
    // length 0), the two cantilevers' own loads (their count, then a byte
    // and five reals each), then the added loads.
    std::size_t atteso = 4 + 4 + 3 * 453 + 4 + 2 * 730 + 90143 + 600423 + 4 + 4 + 4 + 21 + 4 + 4 + 2 * 21;
    for (const auto& f : m.CarDin())
        atteso += 4 + 16 * f.size();
    atteso += 4 + (1 + 1 + 31 + 4 + 2 * 8);
    EXPECT_EQ(b.size(), atteso);
    vantor::TFlussoMemoria f(b);
    Tpdl_class l;
    l.apri_stream(f);
    l.apriCarichi_Agg_stream(f);
    l.CompletaDati();
    EXPECT_TRUE(f.Fine());
    EXPECT_TRUE(l == m);
    EXPECT_EQ(l.DatiGen().Progettista(), "Ing. Rossi");
    EXPECT_EQ(l.getNomeAzioniUtente(1, 2), "Neve");
    EXPECT_EQ(Flusso(l), b);
}

// The older versions: 2 not readable (the new floor, nothing else read),
// 3 and 4 with their conversions.
TEST(PdlModello, VersioniPrecedenti)
{
    Tpdl_class m = Striscia({4000});
    vantor::TFlussoMemoria v2;
    v2.ScriviInteger(2);
    v2.ScriviInteger(99);
    v2.Posiziona(0);
    Tpdl_class l;
    EXPECT_FALSE(l.apri_stream_esito(v2));
    EXPECT_EQ(v2.Posizione(), 4);
    EXPECT_EQ(l.NumNodi(), 2);
    v2.Posiziona(0);
    EXPECT_THROW(l.apri_stream(v2), vantor::EVersioneFile);

    for (int ver : {3, 4}) {
        SCOPED_TRACE(ver);
        vantor::TFlussoMemoria c;
        m.salva_Stream(c);
        auto& d = c.Dati();
        // Version word; the two groups of five values zeroed; a member
        // release to be reset by version 3.
        int32_t v = ver;
        std::memcpy(d.data(), &v, 4);
        const std::size_t offNodi = 8, offAste = offNodi + 2 * 453 + 4, offBlocco = offAste + 730;
        std::memset(d.data() + offAste + 114 + 8 * 9, 0, 8); // the rotation released at the end
        for (auto o : TPDL_DatiGen::Gruppo1)
            std::memset(d.data() + offBlocco + 1 + o, 0, 4);
        for (auto o : TPDL_DatiGen::Gruppo2)
            std::memset(d.data() + offBlocco + 1 + o, 0, 4);
        // Old patterns: one frame of one 8-byte entry (2.5, 7.0), no load types.
        const std::size_t offSisma = offBlocco + 90143 + 600423;
        d.resize(offSisma + 4);
        vantor::TFlussoMemoria o(d);
        o.Posiziona(static_cast<int64_t>(d.size()));
        o.ScriviInteger(1);
        o.ScriviInteger(1);
        o.ScriviSingle(2.5f);
        o.ScriviSingle(7.0f);
        o.Posiziona(0);
        Tpdl_class r;
        ASSERT_TRUE(r.apri_stream_esito(o));
        EXPECT_TRUE(o.Fine());
        for (std::size_t i = 0; i < 5; ++i) {
            EXPECT_EQ(r.DatiGen().B.Get<int32_t>(TPDL_DatiGen::Gruppo1[i]), (std::array{250, 300, 500, 350, 300})[i]);
            EXPECT_EQ(r.DatiGen().B.Get<int32_t>(TPDL_DatiGen::Gruppo2[i]), (std::array{250, 300, 500, 350, 300})[i]);
        }
        EXPECT_EQ(r.DatiGen().B.Get<uint8_t>(525), 0);
        EXPECT_EQ(r.DatiGen().B.Get<uint8_t>(566), 0);
        EXPECT_EQ(r.DatiGen().CopriferroInf(), 8);
        ASSERT_EQ(r.CarDin().size(), 1u);
        EXPECT_EQ(r.CarDin()[0][0], (TPdl_Carichi_SingoloElem{2.5f, 7.0f, 0, 0}));
        bool ri = false, rf = false;
        r.GetVincI(0, ri, rf);
        EXPECT_EQ(rf, ver == 4);
    }
}

// The own loads of the end cantilevers (the parapet's tip load and the tip
// moment among them) are kept by the stream: a stored floor read back and
// calculated again keeps its parapet. A stream of version 6, written before
// they were kept, reads them as none and still reads to its end; a later
// version than the program's is refused, and so is a load that is no number
// or a count that is not the two ends'.
TEST(PdlModello, CarichiDegliSbalziNelFlusso)
{
    Tpdl_class m = Striscia({1500, 4000, 1000});
    m.SetVincE(0, Tpdl_VincE::VE_Libero, 0);
    m.SetVincE(3, Tpdl_VincE::VE_Libero, 0);
    m.SetCarichi_Agg({{"Vento", 4, 2, {{1, 2}, {3, 4}, {5, 6}}}});
    checkdata::TCarichiSbalzoSolaio sx, dx;
    sx.Presente = dx.Presente = true;
    sx.G1 = 400;
    sx.CaricoPunta = 1000;
    sx.MomentoPunta = 40000;
    dx.G2 = 250;
    dx.Q = 500;
    dx.CaricoPunta = 150.5f;
    m.SetCarichiSbalzi(sx, dx);
    const auto b = Flusso(m);
    {
        vantor::TFlussoMemoria f(b);
        Tpdl_class l;
        l.apri_stream(f);
        l.apriCarichi_Agg_stream(f);
        l.CompletaDati();
        EXPECT_TRUE(f.Fine());
        EXPECT_EQ(l.CarichiSbalzi()[0], sx);
        EXPECT_EQ(l.CarichiSbalzi()[1], dx);
        ASSERT_NE(l.CarichiSbalzoAsta(0), nullptr);
        EXPECT_FLOAT_EQ(l.CarichiSbalzoAsta(0)->CaricoPunta, 1000);
        EXPECT_FLOAT_EQ(l.CarichiSbalzoAsta(2)->MomentoPunta, 0);
        EXPECT_TRUE(l == m);
        EXPECT_EQ(Flusso(l), b);
        // The equality sees the cantilevers' loads.
        l.SetCarichiSbalzi(sx, {});
        EXPECT_FALSE(l == m);
    }
    // Where the model section's own loads start: after the type-11 block's
    // length (0 here), 4 + 2 x 21 bytes before the added loads.
    vantor::TFlussoMemoria solo;
    m.salva_Stream(solo);
    const std::size_t fine = solo.Dati().size(), inizio = fine - (4 + 2 * 21);
    // Version 6: the same stream without them.
    {
        auto d = b;
        d.erase(d.begin() + static_cast<std::ptrdiff_t>(inizio), d.begin() + static_cast<std::ptrdiff_t>(fine));
        const int32_t v = 6;
        std::memcpy(d.data(), &v, 4);
        vantor::TFlussoMemoria f(d);
        Tpdl_class l;
        l.apri_stream(f);
        l.apriCarichi_Agg_stream(f);
        EXPECT_TRUE(f.Fine());
        EXPECT_EQ(l.CarichiSbalzi()[0], checkdata::TCarichiSbalzoSolaio{});
        EXPECT_EQ(l.CarichiSbalzi()[1], checkdata::TCarichiSbalzoSolaio{});
        EXPECT_EQ(l.CarichiSbalzoAsta(0), nullptr);
        ASSERT_EQ(l.Carichi_Agg().size(), 1u);
        EXPECT_EQ(l.Carichi_Agg()[0].Valori.size(), 3u);
    }
    // A later version.
    {
        auto d = b;
        const int32_t v = Tpdl_VerArc + 1;
        std::memcpy(d.data(), &v, 4);
        vantor::TFlussoMemoria f(d);
        Tpdl_class l;
        EXPECT_THROW(l.apri_stream(f), vantor::EVersioneFile);
    }
    // A tip load that is no number; a count of one end.
    {
        auto d = b;
        const float nan = std::numeric_limits<float>::quiet_NaN();
        std::memcpy(d.data() + inizio + 4 + 1 + 3 * 4, &nan, 4);
        vantor::TFlussoMemoria f(d);
        Tpdl_class l;
        EXPECT_THROW(l.apri_stream(f), vantor::EFileDanneggiato);
    }
    {
        auto d = b;
        const int32_t uno = 1;
        std::memcpy(d.data() + inizio, &uno, 4);
        vantor::TFlussoMemoria f(d);
        Tpdl_class l;
        EXPECT_THROW(l.apri_stream(f), vantor::EFileDanneggiato);
    }
    // The module's own file keeps them too.
    const fs::path dir = fs::path(MOVRA_TEST_TMP) / "pdl_modello_sbalzi";
    fs::create_directories(dir);
    ASSERT_TRUE(m.salva(dir / "balcone"));
    Tpdl_class g;
    ASSERT_TRUE(g.apri(dir / "balcone"));
    EXPECT_EQ(g.CarichiSbalzi()[0], sx);
    EXPECT_EQ(g.CarichiSbalzi()[1], dx);
    fs::remove_all(dir);
}

TEST(PdlModello, FlussoDanneggiato)
{
    Tpdl_class m = Striscia({4000});
    vantor::TFlussoMemoria c;
    m.salva_Stream(c);
    auto d = c.Dati();
    int32_t n = 1000000;
    std::memcpy(d.data() + 4, &n, 4);
    vantor::TFlussoMemoria f(d);
    Tpdl_class l;
    EXPECT_THROW(l.apri_stream(f), vantor::EFileDanneggiato);
    d = c.Dati();
    d.resize(2000);
    vantor::TFlussoMemoria g(d);
    EXPECT_THROW(l.apri_stream(g), vantor::EFileDanneggiato);
}

TEST(PdlModello, FileGen)
{
    const fs::path dir = fs::path(MOVRA_TEST_TMP) / "pdl_modello_gen";
    fs::create_directories(dir);
    Tpdl_class m = Striscia({3000, 3000});
    ASSERT_TRUE(m.salva(dir / "solaio"));
    Tpdl_class l;
    l.Clear();
    ASSERT_TRUE(l.apri(dir / "solaio"));
    EXPECT_TRUE(l == m);
    // A damaged file: false, and the model as it was.
    { std::ofstream(dir / "rotto.gen", std::ios::binary) << "xx"; }
    EXPECT_FALSE(l.apri(dir / "rotto"));
    EXPECT_TRUE(l == m);
    fs::remove_all(dir);
}

// ---------------------------------------------------------------------------
// Actions, combinations, patterns.

TEST(PdlCombinazioni, AzioniDelleFasi)
{
    Tpdl_class m = Striscia({4000}); // a cast floor: service in phase 1
    EXPECT_EQ(m.GetNumAzioniFisse(0), 2);
    EXPECT_EQ(m.GetNumAzioniFisse(1), 3 + m.NumFrameCarDin());
    const auto n1 = m.GetNomiAzioniFisse(1, 0);
    EXPECT_EQ(n1[2], "Carico esercizio  ");
    EXPECT_EQ(m.GetTipiVerValidi(0), (std::vector<int>{-1, 0, 7}));
    EXPECT_EQ(m.GetNumCombinazioniFisse(0, 0), 1);
    // The casting phase's ultimate combination takes the two weights with
    // the floor's unfavourable factors (γG1 1.3, γG2 1.5: before, both at 1,
    // so the sheet met its design resistance under characteristic loads);
    // its deflection's combination at 1.
    EXPECT_FLOAT_EQ(m.GetDatiCC(0).Coeff(0, 0, 0), 1.3f);
    EXPECT_FLOAT_EQ(m.GetDatiCC(0).Coeff(0, 1, 0), 1.5f);
    EXPECT_FLOAT_EQ(m.GetDatiCC(0).Coeff(7, 0, 0), 1);
    EXPECT_FLOAT_EQ(m.GetDatiCC(0).Coeff(7, 1, 0), 1);
    auto g = m.DatiGen();
    g.Normativa(1);
    g.MetodoVerifica(1);
    m.DatiGen(g);
    EXPECT_EQ(m.GetTipiVerValidi(1), (std::vector<int>{-1, 5}));
    // By allowable stresses every weight at 1.
    for (int t : {0, 5})
        for (int a : {0, 1})
            EXPECT_FLOAT_EQ(m.GetDatiCC(0).Coeff(t, a, 0), 1) << t << " " << a;
}

// The default lists with the factors of NTC 2018 Tab. 2.6.I (γG1 1.3, γG2
// 1.5, γQ 1.5) and ψ of category A (0.7, 0.5, 0.3).
TEST(PdlCombinazioni, ListeDiDefault)
{
    TCarichiAgg nessuno;
    EXPECT_EQ(ContaCombinazioniSLU(false, nessuno).N, 1);
    EXPECT_EQ(ContaCombinazioniRare(nessuno).N, 1);
    EXPECT_EQ(ContaCombinazioniFrequenti(nessuno).N, 1);
    EXPECT_EQ(ContaCombinazioniQuasiPerm(nessuno).N, 1);
    TSupp_11_faseDatiCC t;
    int M = 0, F = 0;
    EXPECT_EQ(GeneraCombinazioniSluRare(false, 0, nessuno, t, M, F, 0.7f, 1.5f, 1.5f, 1.3f, true, 0.3f), 1);
    EXPECT_FLOAT_EQ(t.Coeff(0, 0, 0), 1.3f);
    EXPECT_FLOAT_EQ(t.Coeff(0, 1, 0), 1.5f);
    EXPECT_FLOAT_EQ(t.Coeff(0, 2, 0), 1.5f);
    // The seismic action: three fixed ultimate combinations, 0, +1, -1,
    // the seismic two with G1, G2 at 1 and Q at ψ2; the service lists
    // ignore it.
    EXPECT_EQ(ContaCombinazioniSLU(true, nessuno).N, 3);
    EXPECT_EQ(GeneraCombinazioniSluRare(true, 0, nessuno, t, M, F, 0.7f, 1.5f, 1.5f, 1.3f, true, 0.3f), 3);
    EXPECT_EQ(F, 3);
    EXPECT_FLOAT_EQ(t.Coeff(0, 3, 0), 0);
    EXPECT_FLOAT_EQ(t.Coeff(0, 3, 1), 1);
    EXPECT_FLOAT_EQ(t.Coeff(0, 3, 2), -1);
    for (int c : {1, 2}) {
        EXPECT_FLOAT_EQ(t.Coeff(0, 0, c), 1);
        EXPECT_FLOAT_EQ(t.Coeff(0, 1, c), 1);
        EXPECT_FLOAT_EQ(t.Coeff(0, 2, c), 0.3f);
    }
    EXPECT_FLOAT_EQ(t.Coeff(0, 0, 0), 1.3f);
    EXPECT_EQ(GeneraCombinazioniFrequenti(true, 0, nessuno, t, 0.3f, 0.5f), 1);

    // One kind-2 and one kind-4 added action: 4 ultimate, 3 frequent, 2
    // quasi-permanent combinations.
    const TCarichiAgg due{{"A2", 2, 0, {}}, {"A4", 4, 0, {}}};
    EXPECT_EQ(ContaCombinazioniSLU(false, due).N, 4);
    EXPECT_EQ(ContaCombinazioniSLU(false, due).M, 3);
    EXPECT_EQ(ContaCombinazioniFrequenti(due).N, 3);
    EXPECT_EQ(ContaCombinazioniQuasiPerm(due).N, 2);
    EXPECT_EQ(GeneraCombinazioniSluRare(false, 0, due, t, M, F, 0.7f, 1.5f, 1.5f, 1.3f, true, 0.3f), 4);
    EXPECT_EQ(M, 3);
    // Rows Q, A2, A4 (positions 2, 3, 4) of the three added combinations:
    // Q leading (1.5, 0.9, 0.75), A4 leading (1.05, 0.9, 1.5), A2 leading
    // (1.05, 1.5, 0.75).
    const float atteso[3][3] = {{1.5f, 0.9f, 0.75f}, {1.05f, 0.9f, 1.5f}, {1.05f, 1.5f, 0.75f}};
    for (int c = 0; c < 3; ++c)
        for (int a = 0; a < 3; ++a)
            EXPECT_NEAR(t.Coeff(0, 2 + a, c + 1), atteso[c][a], 1e-6) << c << " " << a;
    EXPECT_EQ(GeneraCombinazioniFrequenti(false, 0, due, t, 0.3f, 0.5f), 3);
    EXPECT_FLOAT_EQ(t.Coeff(3, 2, 1), 0.3f);
    EXPECT_FLOAT_EQ(t.Coeff(3, 4, 1), 0.2f); // A4 leading
    EXPECT_FLOAT_EQ(t.Coeff(3, 3, 2), 0.2f); // A2 leading
    EXPECT_FLOAT_EQ(t.Coeff(3, 4, 2), 0.0f);
    EXPECT_EQ(GeneraCombinazioniQuasiPermanenti(false, 0, due, t, 0.3f), 2);
    EXPECT_FLOAT_EQ(t.Coeff(4, 3, 1), 0.6f);
    EXPECT_FLOAT_EQ(t.Coeff(4, 4, 1), 0.5f);

    // Ten of each: the lists stop at 99, and the counters say so too.
    TCarichiAgg dieci;
    for (int i = 0; i < 10; ++i) {
        dieci.push_back({"A2", 2, 0, {}});
        dieci.push_back({"A4", 4, 0, {}});
    }
    EXPECT_EQ(ContaCombinazioniSLU(false, dieci).N, 99);
    EXPECT_EQ(GeneraCombinazioniSluRare(false, 0, dieci, t, M, F, 0.7f, 1.5f, 1.5f, 1.3f, true, 0.3f), 99);
    EXPECT_EQ(ContaCombinazioniQuasiPerm(dieci).N, 99);
    EXPECT_EQ(GeneraCombinazioniQuasiPermanenti(false, 0, dieci, t, 0.3f), 99);
    EXPECT_EQ(ContaCombinazioniFrequenti(dieci).N, 21);
    EXPECT_EQ(GeneraCombinazioniFrequenti(false, 0, dieci, t, 0.3f, 0.5f), 21);
}

// The model's own tables follow its general data.
TEST(PdlCombinazioni, TabelleDelModello)
{
    Tpdl_class m = Striscia({4000});
    auto g = m.DatiGen();
    g.GammaQ(1.35f);
    g.GammaG2(1.4f);
    m.DatiGen(g);
    m.ClearCombinazioni();
    EXPECT_FLOAT_EQ(m.GetDatiCC(1).Coeff(0, 2, 0), 1.35f);
    EXPECT_FLOAT_EQ(m.GetDatiCC(1).Coeff(0, 1, 0), 1.4f);
    const auto d = m.GetDatiCombinazioni(1);
    EXPECT_EQ(static_cast<int>(d.Tipi[0].Coeff.front().size()), m.GetNumCombinazioniFisse(1, 0));
}

// Patterns of three spans on four pins: the two chessboards and the
// hogging pattern of each inner support.
TEST(PdlCombinazioni, CarichiAlternati)
{
    Tpdl_class m = Striscia({4000, 4000, 4000});
    auto g = m.DatiGen();
    g.CaricoEsercizioFase2(500);
    m.DatiGen(g);
    ASSERT_EQ(ContaEstremiAppoggiati(m), 3);
    const auto& p = m.CarDin();
    ASSERT_EQ(p.size(), 4u);
    auto caricata = [&](std::size_t k, std::size_t c) { return p[k][c].VariabileNormale > 0; };
    const bool atteso[4][3] = {{true, false, true}, {false, true, false}, {true, true, false}, {false, true, true}};
    for (std::size_t k = 0; k < 4; ++k)
        for (std::size_t c = 0; c < 3; ++c)
            EXPECT_EQ(caricata(k, c), atteso[k][c]) << k << " " << c;
    // The loaded span carries γQ Q: 1.5 × 500 daN/m² × 1 m.
    EXPECT_FLOAT_EQ(p[1][1].VariabileNormale, 750);
    // An inner fixed support: no patterns.
    m.SetVincE(1, Tpdl_VincE::VE_Incastro, 200);
    EXPECT_TRUE(m.CarDin().empty());
    // One span: one pattern, every span loaded.
    Tpdl_class u = Striscia({5000});
    ASSERT_EQ(u.CarDin().size(), 1u);
}

TEST(PdlCombinazioni, CombinazioniDeiCarichiAlternati)
{
    Tpdl_class m = Striscia({4000, 4000, 4000});
    const int F = m.NumFrameCarDin();
    ASSERT_EQ(F, 4);
    EXPECT_EQ(m.GetNumAzioniFisse(1), 3 + F);
    EXPECT_EQ(m.GetNumCombinazioniFisse(1, 0), 1 + F);
    // Each pattern's combination holds that pattern alone.
    for (int i = 0; i < F; ++i) {
        EXPECT_FLOAT_EQ(m.GetDatiCC(1).Coeff(0, 3 + i, 1 + i), 1);
        EXPECT_FLOAT_EQ(m.GetDatiCC(1).Coeff(0, 0, 1 + i), 0);
    }
}

// A node turned into a spring, or given other springs, completes the model
// as any other restraint: a spring with no vertical stiffness is no support
// of the patterns (two spans: one pattern), a vertically rigid one is (the
// two chessboards and the hogging pattern), and the combination tables
// follow the patterns each time (no column of a pattern that is gone).
TEST(PdlCombinazioni, MolleEdAlternanze)
{
    Tpdl_class m = Striscia({4000, 4000});
    ASSERT_EQ(m.NumFrameCarDin(), 3);
    struct Caso {
        float Ky;
        bool rigida;
        int F;
    };
    for (const auto& c : {Caso{0, false, 1}, Caso{100, true, 3}, Caso{0, false, 1}}) {
        m.SetMolle(1, c.Ky, 0, 0, c.rigida, false, true);
        ASSERT_EQ(m.NumFrameCarDin(), c.F) << c.rigida;
        EXPECT_EQ(m.GetNumAzioniFisse(1), 3 + c.F);
        EXPECT_EQ(m.GetNumCombinazioniFisse(1, 0), 1 + c.F);
        for (int i = 0; i < 3; ++i)
            EXPECT_FLOAT_EQ(m.GetDatiCC(1).Coeff(0, 3 + i, 1 + i), i < c.F ? 1.0f : 0.0f) << c.rigida << " " << i;
    }
    EXPECT_FALSE(m.AggiornaCombinazioni());
}

// The check-result file: every stored field read back; a file cut after the
// punching values reports its message and keeps what it read.
TEST(PdlModello, FileDelleVerifiche)
{
    quarnet::Tpdl_Dati_Output_ProgTCont o;
    o.Codici[0] = 3;
    o.Codici[10] = 7;
    o.DefFase1 = {{5, 4000, 16, 4.2f, 3.8f}};
    o.DefCarat = {{4, 4000, 16, 8, 2}};
    o.DefFreq = {{5, 4000, 13.3f, 7, 1.9f}};
    o.DefQPerm = {{5, 4000, 16, 6, 2.66f}};
    o.ResistFase1 = {std::vector<quarnet::Tpdl_RisVer_Resist_Elem>(9)};
    o.ResistFase1[0][4].CoefSic = 1.7f;
    o.FlexPredF1 = {{}};
    o.ArmProgCamp = {std::vector<int32_t>(9, 0x0C020A01)};
    o.Flessione = {std::vector<quarnet::Tpdl_RisVer_Flex_ValRes_Camp>(9)};
    o.Flessione[0][8].Mrd = -125000;
    o.Taglio = {std::vector<quarnet::Tpdl_RisVer_Taglio_Elem>(9)};
    o.PunzVsd = 500, o.PunzVrd = 940.8f, o.PunzCoefSic = 1.8816f;
    o.FessFreq = {std::vector<quarnet::Tpdl_RisVer_Fessuraz_Elem>(9)};
    o.FessQPerm = {std::vector<quarnet::Tpdl_RisVer_Fessuraz_Elem>(9)};
    o.FessQPerm[0][3].Calcolato = 0.21f;
    o.Barre.resize(2);
    o.ListaL.resize(1);
    o.Presenti = {1, 0, 1, 1};
    o.TempoZero.resize(3);
    o.FlagG = 1;
    // Not in the file: the connector checks and the warning lists.
    o.Pioli = {std::vector<quarnet::Tpdl_RisVer_Fessuraz_Elem>(9)};
    const fs::path dir = fs::path(MOVRA_TEST_TMP) / "pdl_ver";
    fs::create_directories(dir);
    ASSERT_TRUE(Tpdl_class::SalvaFileVerifiche(dir / "a.ver", o));
    quarnet::Tpdl_Dati_Output_ProgTCont l;
    ASSERT_TRUE(Tpdl_class::ApriFileVerifiche(dir / "a.ver", l));
    auto atteso = o;
    atteso.Pioli.clear();
    EXPECT_TRUE(l == atteso);
    // The size: version, codes, then the items of the layout.
    const auto b = vantor::CaricaFile(dir / "a.ver");
    const std::size_t dim = 4 + 11 + (4 + 20) + (4 + 4) + (4 + 4 + 9 * 72) + (4 + 4 + 9 * 4) + (4 + 20) +
                            (4 + 4 + 9 * 32) + (4 + 4 + 9 * 28) + 12 + (4 + 4 + 9 * 40) + (4 + 2 * 424) + (4 + 20) +
                            (4 + 20) + (4 + 20) + 4 + (92 + 4 + 3 * 216 + 4 + 1) + (92 + 4 + 4 + 1);
    EXPECT_EQ(b.size(), dim);
    // Cut after the punching values.
    const std::size_t dopoPunz = 4 + 11 + (4 + 20) + (4 + 4) + (4 + 4 + 9 * 72) + (4 + 4 + 9 * 4) + (4 + 20) +
                                 (4 + 4 + 9 * 32) + (4 + 4 + 9 * 28) + 12;
    std::vector<uint8_t> corto(b.begin(), b.begin() + static_cast<std::ptrdiff_t>(dopoPunz));
    vantor::SalvaFileSicuro(dir / "corto.ver", corto.data(), corto.size());
    auto d = std::make_unique<vantor::TDialoghiScriptati>();
    auto* dp = d.get();
    auto vecchi = vantor::InstallaDialoghi(std::move(d));
    quarnet::Tpdl_Dati_Output_ProgTCont c;
    EXPECT_FALSE(Tpdl_class::ApriFileVerifiche(dir / "corto.ver", c));
    EXPECT_TRUE(dp->HaMostrato("Errore caricamento file delle verifiche"));
    vantor::InstallaDialoghi(std::move(vecchi));
    EXPECT_EQ(c.Flessione, o.Flessione);
    EXPECT_FLOAT_EQ(c.PunzCoefSic, 1.8816f);
    EXPECT_TRUE(c.Barre.empty());
    fs::remove_all(dir);
}

TEST(PdlModello, RicercheEOperazioni)
{
    Tpdl_class m = Striscia({4000, 4000});
    int a = 0, t = 0;
    m.RicercaTratto(200, 0, a, t); // 5 % of member 0
    EXPECT_EQ(a, 0);
    EXPECT_EQ(t, 1);
    m.RicercaTratto(6000, 50, a, t); // 50 % of member 1
    EXPECT_EQ(a, 1);
    EXPECT_EQ(t, 5);
    // 100 mm before the central node: on the last stretch of member 0,
    // 150 mm from the end of the one before it.
    m.RicercaTratto(3900, 0, a, t);
    EXPECT_EQ(a, 0);
    EXPECT_EQ(t, 9);
    m.RicercaTratto(2000, 900, a, t);
    EXPECT_EQ(a, -1);
    EXPECT_EQ(t, -1);
    EXPECT_EQ(m.RicercaAsta(5000, 150), 1);
    EXPECT_EQ(m.RicercaAsta(5000, 250), -1);
    EXPECT_EQ(m.RicercaNodo(4000, 0), 1);
    int chiamate = 0;
    m.Aggiorna = [&](int, int) { ++chiamate; };
    const std::pair<int, int> op[] = {{0, 0}, {5, 2}, {14, 2}, {3, 1}, {17, 1}, {18, 0}};
    for (const auto& [codice, elem] : op) {
        m.SetCurrentOp(static_cast<uint8_t>(codice));
        EXPECT_EQ(m.ElemEv(), elem) << codice;
    }
    EXPECT_EQ(chiamate, 6);
    EXPECT_EQ(m.CurrentAzioneUt(), 0);
}

TEST(PdlCombinazioni, AzioniUtenteCancellateEdEsportate)
{
    Tpdl_class m = Striscia({4000});
    m.CurrentFaseC(0);
    for (int k = 1; k <= 10; ++k) {
        m.CurrentAzioneUt(k);
        m.SetDatiCaricoConc(0, {0, static_cast<float>(-100 * k)}, 0);
    }
    std::vector<bool> flag(11, false);
    flag[2] = true;
    m.CancellaAzioniCarico({flag, std::vector<bool>{}});
    const auto n = m.getNodo(0);
    EXPECT_FLOAT_EQ(n.Carichi[0][1].Fz, -300); // action 3 moved to 2
    EXPECT_FLOAT_EQ(n.Carichi[0][8].Fz, -1000);
    EXPECT_FLOAT_EQ(n.Carichi[0][9].Fz, 0);

    std::vector<checkdata::TPdl_Carichi_Agg> agg;
    for (int i = 0; i < 12; ++i)
        agg.push_back({"Azione aggiunta " + std::to_string(i + 1), 5, 2, {{static_cast<float>(i + 1), 0.5f}}});
    m.SetCarichi_Agg(agg);
    m.EsportaCarichiAgg();
    EXPECT_EQ(m.GetDatiCC(1).NumAzioniUtente(), 12);
    EXPECT_EQ(m.getNomeAzioniUtente(1, 3), "Azione aggiu");
    EXPECT_EQ(m.CurrentAzioneUt(), 10);
    EXPECT_FLOAT_EQ(m.getAsta(0).CarGlob[1][9].Q, 10);
    EXPECT_FLOAT_EQ(m.getAsta(0).CarGlob[1][9].Qx, 0.5f);
    auto lista = agg;
    Tpdl_class::Pulisci_CarichiInputMovra(35, lista);
    EXPECT_EQ(lista.size(), 5u);
    Tpdl_class::Pulisci_CarichiInputMovra(40, lista);
    EXPECT_TRUE(lista.empty());
}

// The floor the check road stores beside a strip (its result blob) comes
// back equal through the module's model.
TEST(PdlModello, SolaioMemorizzatoDallaStriscia)
{
    const fs::path dir = fs::path(MOVRA_TEST_TMP) / "pdl_memorizzato";
    fs::remove_all(dir);
    fs::create_directories(dir);
    checkdata::ImpostaNomeFileTmp(dir / "Archivio");
    Tpdl_class m = Striscia({4000, 3000});
    m.SetCarichi_Agg({{"Vento", 4, 2, {{1, 2}, {3, 4}}}});
    m.SetAzioniUtente(1, {"Tramezzi"});
    checkdata::TSolaiTraveContinua s;
    s.TipoSolaio = 2;
    checkdata::TSolaioMemorizzato d;
    d.Messaggio = "Controllo pre-calcolo : Struttura labile";
    d.Output.PunzCoefSic = 1.5f;
    s.Set_Risultati_Pendrel(m, d);
    s.Set_Risultati_Pendrel(m, d);
    ASSERT_GT(s.IndStream, 0);
    Tpdl_class r;
    checkdata::TSolaioMemorizzato l;
    s.get_Risultati_Pendrel(r, l);
    EXPECT_TRUE(r == m);
    EXPECT_EQ(l.Messaggio, d.Messaggio);
    EXPECT_EQ(l.Output, d.Output);
    fs::remove_all(dir);
}
