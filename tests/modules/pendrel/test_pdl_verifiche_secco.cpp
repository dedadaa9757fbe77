// Dry timber floors checked member by member: the joists of a timber floor
// with planking through the timber member check under the floor's own
// calculation, the member check's timber from the module's record, and a
// strengthened timber strip of a building model through the check road.
// Figures by hand in riferimenti/verifiche_secco.py.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "checkdata/records/UMaterialiVerifica.h"
#include "checkdata/records/UPreferenzeVerifiche.h"
#include "checkdata/records/USolaiVerifiche.h"
#include "checkdata/records/UStruttureDatiVerifiche.h"
#include "modules/pendrel/Pdl_RisultatiVerifiche.h"
#include "modules/pendrel/Pdl_VerificheSecco.h"
#include "modules/pendrel/pdl_Calcolo.h"
#include "modules/pendrel/Pdl_AnimeLamiera.h"
#include "platform/vantor/CoefficientiAcciaio.h"
#include "modules/pendrel/pdl_Modulo.h"
#include "modules/pendrel/pdl_class.h"
#include "platform/corlin/Sef_udaticalcolo.h"
#include "platform/corlin/Sef_upreparainviluppi.h"
#include "platform/nubrel/Inputmovra.h"
#include "platform/quarnet/Delmor_bclass.h"
#include "platform/quarnet/Qorva_class.h"
#include "platform/vantor/Errori.h"
#include "platform/vantor2/MappaImmagine.h"

using namespace pendrel;

namespace {

WdT_MatWood C24() { return LegnoDaVerifica(checkdata::def_Wood(5, "", {}, false)); }

// C24 joists 100 × 200 at 500 mm, one in the 500 mm strip, over 4 m between
// two hinges; G1 0.3, G2 1.0, Q 2.0 kN/m² (category A), service class 1.
Tpdl_class SolaioTravi(int q = 200)
{
    Tpdl_class m;
    m.Clear();
    TGRUFO_Solaio s;
    s.TipoSolaioGrufo(8);
    s.LarghezzaStriscia(500);
    s.Interasse(500);
    s.LarghezzaTravetto(100);
    s.MisuraProfilo(200);
    s.SpessoreLamiera(25);
    s.NumModuli(1);
    s.PesoProprio(30);
    m.solaio(s);
    m.TySolaio(1);
    m.SetMateriali(m.MatCLS(), m.MatSteel(), m.MatBarra(), m.MatTavolato(), C24());
    m.SetPt(1, 4000, 0);
    for (int i = 0; i < 2; ++i)
        m.SetVincE(i, Tpdl_VincE::VE_Cerniera, 0);
    auto g = m.DatiGen();
    g.PermPortatiFase1(100);
    g.CaricoEsercizio(q);
    g.B.Set<int32_t>(508, 1);
    m.DatiGen(g);
    m.ClearCombinazioni();
    return m;
}

} // namespace

// The joists' bending, shear and deflections as the hand calculation gives
// them from the floor's own calculation (the governing combination medium
// term: kmod 0.8, γM 1.5); without a service load, permanent (kmod 0.6).
TEST(PdlVerificheSecco, TraviDiLegno)
{
    auto m = SolaioTravi();
    const auto dir = std::filesystem::path(MOVRA_TEST_TMP) / "pdl_verifiche_secco";
    std::filesystem::create_directories(dir);
    TModuloPendrel modulo;
    EXPECT_TRUE(modulo.VerificaDisponibile(m)) << modulo.MotivoVerificaNonDisponibile(m);
    corlin::TDatiCalcoloSEF c1;
    c1.setNomeFileCalcolo((dir / "travi.calc").string());
    std::string msg;
    ASSERT_TRUE(modulo.EseguiCalcolo(m, msg, &c1, nullptr)) << msg;
    corlin::TPreparaDatiInviluppo inv;
    int n = 0;
    for (int t : {4, 3, 2, 0})
        n = std::max(n, m.GetNumAzioniFisse(0, t));
    checkdata::PreparaInviluppiSolaio(inv, c1, 0, n, {0, 2, 3, 4}, m);
    checkdata::TSolaioMemorizzato dati;
    const bool superata = modulo.Verifica_PDLSecco(dir / "travi.ver", m, dati, false, inv, c1);
    EXPECT_TRUE(superata);
    ASSERT_EQ(dati.RisLegno.size(), 1u);
    EXPECT_TRUE(dati.RisAcciaio.empty());
    const auto& r = dati.RisLegno[0];
    EXPECT_EQ(r.NumAsta, 1);
    EXPECT_EQ(r.Esito, 1);
    using O = quarnet::TQORVA_OffsetOutput;
    const auto& v = r.Risultati;
    EXPECT_NEAR(v.Get<float>(O::SigmaM), 7.335, 2e-3);
    EXPECT_NEAR(v.Get<float>(O::Kmod), 0.8, 1e-6);
    EXPECT_NEAR(v.Get<float>(O::FmD), 12.8, 1e-4);
    EXPECT_NEAR(v.Get<float>(O::RapportoFlessione), 0.573047, 2e-4);
    EXPECT_NEAR(v.Get<float>(O::RapportoTaglio), 0.256588, 2e-4);
    EXPECT_NEAR(v.Get<float>(O::FrecciaIst), 7.5, 5e-3);
    EXPECT_NEAR(v.Get<float>(O::FrecciaFin), 10.0909, 5e-3);
    EXPECT_NEAR(v.Get<float>(O::RapportoDeformabilita), 0.630682, 5e-4);
    // The summary is the governing member's four ratios.
    EXPECT_NEAR(dati.SommarioLegno.Get<float>(0), v.Get<float>(O::RapportoFlessione), 1e-6);

    // Without the service load every combination is permanent: kmod 0.6.
    auto p = SolaioTravi(0);
    corlin::TDatiCalcoloSEF c0;
    c0.setNomeFileCalcolo((dir / "permanenti.calc").string());
    ASSERT_TRUE(modulo.EseguiCalcolo(p, msg, &c0, nullptr)) << msg;
    corlin::TPreparaDatiInviluppo inv0;
    checkdata::PreparaInviluppiSolaio(inv0, c0, 0, n, {0, 2, 3, 4}, p);
    checkdata::TSolaioMemorizzato d0;
    EXPECT_TRUE(modulo.Verifica_PDLSecco(dir / "permanenti.ver", p, d0, false, inv0, c0));
    ASSERT_EQ(d0.RisLegno.size(), 1u);
    EXPECT_NEAR(d0.RisLegno[0].Risultati.Get<float>(O::Kmod), 0.6, 1e-6);
    EXPECT_NEAR(d0.RisLegno[0].Risultati.Get<float>(O::RapportoFlessione), 0.295313, 2e-4);
    std::filesystem::remove_all(dir);
}

// The member check's timber: the strength class whose fm,k and E0,mean the
// record holds; a record without strengths, the allowable-stress method or
// steel beams without a catalogue profile leave the floor unchecked with
// the reason, and a dry steel deck is not checked by the module.
TEST(PdlVerificheSecco, LegnoDelleTravi)
{
    quarnet::WdT_MatWood w;
    ASSERT_TRUE(LegnoMembrature(C24(), w));
    const auto l = quarnet::TMatLegno::DaImmagine(w);
    EXPECT_FLOAT_EQ(l.fc0k, 21);
    EXPECT_FLOAT_EQ(l.E005, 7400);
    EXPECT_FLOAT_EQ(l.GammaM, 1.5f);
    EXPECT_FALSE(l.Lamellare);
    auto m = SolaioTravi();
    TModuloPendrel modulo;
    m.SetMateriali(m.MatCLS(), m.MatSteel(), m.MatBarra(), m.MatTavolato(), WdT_MatWood{});
    EXPECT_FALSE(modulo.VerificaDisponibile(m));
    EXPECT_EQ(modulo.MotivoVerificaNonDisponibile(m),
              "Verifica delle travi in legno del solaio non eseguibile: dati mancanti (classe di resistenza del "
              "legno delle travi).");
    // The member checks work at the limit states, not by allowable stresses.
    m.SetMateriali(m.MatCLS(), m.MatSteel(), m.MatBarra(), m.MatTavolato(), C24());
    auto g = m.DatiGen();
    g.Normativa(1);
    g.MetodoVerifica(1);
    m.DatiGen(g);
    EXPECT_FALSE(modulo.VerificaDisponibile(m));
    EXPECT_EQ(modulo.MotivoNonVerificato(),
              "Verifica delle travi del solaio a secco alle tensioni ammissibili non disponibile.");
    g.Normativa(6);
    g.MetodoVerifica(0);
    m.DatiGen(g);
    // Steel beams without a catalogue profile, a dry steel deck.
    auto s = m.Solaio();
    s.TipoSolaioGrufo(9);
    m.solaio(s);
    EXPECT_FALSE(modulo.VerificaDisponibile(m));
    EXPECT_EQ(modulo.MotivoVerificaNonDisponibile(m),
              "Verifica delle travi in acciaio del solaio non eseguibile: dati mancanti (profilo delle travi).");
    s.TipoSolaioGrufo(5);
    m.solaio(s);
    EXPECT_FALSE(modulo.VerificaDisponibile(m));
}

// Steel beams with hollow tiles: IPE 140 of S275 at 1 000 mm, one in the
// strip, over 4 m; G1 1.5, G2 1.0, Q 2.0 kN/m². Plastic bending, shear and
// the characteristic deflection against L/250, as the hand calculation
// with the catalogue's properties gives them.
TEST(PdlVerificheSecco, TraviInAcciaio)
{
    Tpdl_class m;
    m.Clear();
    TGRUFO_Solaio s;
    s.TipoSolaioGrufo(9);
    s.LarghezzaStriscia(1000);
    s.Interasse(1000);
    s.NumModuli(1);
    s.PesoProprio(150);
    s.NomeProfilo("IPE 140");
    s.AreaProfilo(16.43f);
    s.JxProfilo(541.2f);
    s.JyProfilo(44.92f);
    m.solaio(s);
    m.TySolaio(1);
    auto acc = m.MatSteel();
    acc.fyk(275);
    acc.ftk(430);
    m.SetMateriali(m.MatCLS(), acc, m.MatBarra(), m.MatTavolato(), m.MatLegno());
    m.SetPt(1, 4000, 0);
    for (int i = 0; i < 2; ++i)
        m.SetVincE(i, Tpdl_VincE::VE_Cerniera, 0);
    auto g = m.DatiGen();
    g.PermPortatiFase1(100);
    g.CaricoEsercizio(200);
    m.DatiGen(g);
    m.ClearCombinazioni();
    TModuloPendrel modulo;
    ASSERT_TRUE(modulo.VerificaDisponibile(m)) << modulo.MotivoVerificaNonDisponibile(m);
    const auto dir = std::filesystem::path(MOVRA_TEST_TMP) / "pdl_verifiche_secco_acciaio";
    std::filesystem::create_directories(dir);
    corlin::TDatiCalcoloSEF c1;
    c1.setNomeFileCalcolo((dir / "travi.calc").string());
    std::string msg;
    ASSERT_TRUE(modulo.EseguiCalcolo(m, msg, &c1, nullptr)) << msg;
    corlin::TPreparaDatiInviluppo inv;
    int n = 0;
    for (int t : {4, 3, 2, 0})
        n = std::max(n, m.GetNumAzioniFisse(0, t));
    checkdata::PreparaInviluppiSolaio(inv, c1, 0, n, {0, 2, 3, 4}, m);
    checkdata::TSolaioMemorizzato dati;
    EXPECT_TRUE(modulo.Verifica_PDLSecco(dir / "travi.ver", m, dati, false, inv, c1));
    ASSERT_EQ(dati.RisAcciaio.size(), 1u);
    EXPECT_TRUE(dati.RisLegno.empty());
    const auto& o = dati.RisAcciaio[0].Output;
    EXPECT_EQ(dati.RisAcciaio[0].NumAsta, 1);
    EXPECT_TRUE(o.Superata());
    using O = quarnet::TPontar_OffsetOutput;
    EXPECT_NEAR(o.RapportoResistenza(), 0.55755, 3e-3);
    EXPECT_NEAR(o.Get<float>(O::RapportoTaglio), 0.11158, 1e-3);
    EXPECT_NEAR(o.Get<float>(O::FrecciaMax), 13.198, 0.02);
    EXPECT_NEAR(o.RapportoDeformabilita(), 0.82488, 2e-3);
    std::filesystem::remove_all(dir);
}

// The steel beams take the code's γM0, never the steel record's
// (riferimenti/profili_secco_gamma.py): the floor above with a record of
// γ 1.20 (before: ratios 1.20 / 1.05 of NTC 2018's under every code).
// NTC 2018, NTC 2008 and the Eurocodes with the Italian annex 1.05 (the
// Eurocodes took the recommended 1.00 before: 0.53100, 0.10627): bending
// 0.55755, shear 0.11158; the seismic ordinances 1.00: 0.53100, 0.10627,
// 0.952381 of NTC's. Profiles side by side (type 7, the section per metre
// from the record) the same way: the record's factor moves nothing, the
// ordinances 0.952381 of NTC's, the Eurocodes NTC's own. The deflection
// does not move.
TEST(PdlVerificheSecco, TraviInAcciaioColGammaDellaNorma)
{
    auto verifica = [](int tipo, int normativa, float gammaRecord) {
        Tpdl_class m;
        m.Clear();
        TGRUFO_Solaio s;
        s.TipoSolaioGrufo(static_cast<uint8_t>(tipo));
        s.LarghezzaStriscia(1000);
        s.Interasse(1000);
        s.NumModuli(1);
        s.PesoProprio(150);
        s.NomeProfilo("IPE 140");
        s.AreaProfilo(16.43f);
        s.JxProfilo(541.2f);
        s.JyProfilo(44.92f);
        s.AreaLamiera(16.43f);
        s.InerziaLamiera(541.2f);
        m.solaio(s);
        m.TySolaio(1);
        auto acc = m.MatSteel();
        acc.fyk(275);
        acc.ftk(430);
        acc.Gamma(gammaRecord);
        m.SetMateriali(m.MatCLS(), acc, m.MatBarra(), m.MatTavolato(), m.MatLegno());
        m.SetPt(1, 4000, 0);
        for (int i = 0; i < 2; ++i)
            m.SetVincE(i, Tpdl_VincE::VE_Cerniera, 0);
        auto g = m.DatiGen();
        g.Normativa(static_cast<uint8_t>(normativa));
        g.PermPortatiFase1(100);
        g.CaricoEsercizio(200);
        m.DatiGen(g);
        m.ClearCombinazioni();
        TModuloPendrel modulo;
        EXPECT_TRUE(modulo.VerificaDisponibile(m)) << modulo.MotivoVerificaNonDisponibile(m);
        const auto dir = std::filesystem::path(MOVRA_TEST_TMP) / "pdl_verifiche_secco_gamma";
        std::filesystem::create_directories(dir);
        corlin::TDatiCalcoloSEF c1;
        c1.setNomeFileCalcolo((dir / "travi.calc").string());
        std::string msg;
        EXPECT_TRUE(modulo.EseguiCalcolo(m, msg, &c1, nullptr)) << msg;
        corlin::TPreparaDatiInviluppo inv;
        int n = 0;
        for (int t : {4, 3, 2, 0})
            n = std::max(n, m.GetNumAzioniFisse(0, t));
        checkdata::PreparaInviluppiSolaio(inv, c1, 0, n, {0, 2, 3, 4}, m);
        checkdata::TSolaioMemorizzato dati;
        EXPECT_TRUE(modulo.Verifica_PDLSecco(dir / "travi.ver", m, dati, false, inv, c1));
        std::filesystem::remove_all(dir);
        EXPECT_EQ(dati.RisAcciaio.size(), 1u);
        return dati.RisAcciaio.empty() ? quarnet::TPontar_Output{} : dati.RisAcciaio[0].Output;
    };
    using O = quarnet::TPontar_OffsetOutput;
    struct Caso {
        int normativa;
        double flessione, taglio;
    };
    const auto ntc = verifica(9, 6, 1.2f);
    for (const Caso c : {Caso{6, 0.55755, 0.11158}, Caso{5, 0.55755, 0.11158}, Caso{3, 0.55755, 0.11158},
                         Caso{0, 0.53100, 0.10627}}) {
        SCOPED_TRACE(c.normativa);
        const auto o = verifica(9, c.normativa, 1.2f);
        EXPECT_NEAR(o.RapportoResistenza(), c.flessione, 3e-3);
        EXPECT_NEAR(o.Get<float>(O::RapportoTaglio), c.taglio, 1e-3);
        EXPECT_FLOAT_EQ(o.Get<float>(O::FrecciaMax), ntc.Get<float>(O::FrecciaMax));
    }
    // Only the code's factor moves the ratio: 1.00 / 1.05 = 0.952381.
    for (const int tipo : {9, 7}) {
        SCOPED_TRACE(tipo);
        const auto a = verifica(tipo, 6, 1.2f), b = verifica(tipo, 6, 1.0f), e = verifica(tipo, 0, 1.2f),
                   ec = verifica(tipo, 3, 1.2f);
        ASSERT_GT(a.RapportoResistenza(), 0);
        EXPECT_FLOAT_EQ(b.RapportoResistenza(), a.RapportoResistenza());
        EXPECT_FLOAT_EQ(ec.RapportoResistenza(), a.RapportoResistenza());
        EXPECT_NEAR(e.RapportoResistenza() / a.RapportoResistenza(), 0.952381, 1e-5);
        EXPECT_NEAR(e.Get<float>(O::RapportoTaglio) / a.Get<float>(O::RapportoTaglio), 0.952381, 1e-5);
    }
}

namespace {

// A timber floor type of the building model (kind 10: C24 joists 10 × 20 cm
// at 50 cm, material 1) strengthened by a 50 mm topping of concrete 2
// (C25/30; the floor type's own concrete 1 is C20/25) with 5 Ø8 a metre on
// Ø16 × 75 studs every 15 cm, 10 000 N/mm and 5 000 daN each.
void ModelloConsolidato(nubrel::TInputMovra& m, bool conLegno)
{
    nubrel::TTipoSolaio t;
    t.Numero = 1;
    t.Solaio.Nome = "Legno consolidato";
    t.Solaio.Tipo = 10;
    t.Solaio.Spessore = 20;
    t.Solaio.Interasse = 50;
    t.Solaio.LarghezzaTravetto = 10;
    t.Solaio.PesoProprio = 30;
    t.Solaio.NumMatCls = 1;
    t.Solaio.NumMatAcc = 1;
    t.Consolidamento = 1;
    auto& r = t.Rinforzo;
    r.Tipo = 22;
    r.NumMat = 2;
    r.SpessoreGetto = 50;
    r.BarrePerMetro = 5;
    r.FiRete = 8;
    r.PassoConnettori = 15;
    r.RigidezzaConnettore = 10000;
    r.FiConnettore = 16;
    r.HConnettore = 75;
    r.PrdAcciaio = 5000;
    t.LegnoCls.NumLegnoTravi = conLegno ? 1 : 0;
    m.DatiGenModello.StrutturaDatiGenerali.TipiSolaio = {t};
    m.EditorMateriali.Cls(1) = vantor2::MaterClsDaClasse(20, 25);
    m.EditorMateriali.Cls(2) = vantor2::MaterClsDaClasse(25, 30);
    auto& travi = m.EditorMateriali.Generico(vantor2::TTipoMateriale::Legno, 1);
    travi.Nome = "C24";
    travi.fk = 240;
    travi.E = 110000;
    travi.PesoSpecifico = 420;
    travi.Usato = true;
}

// One 4 m span between supports of no width, G2 1.0 and Q kN/m².
nubrel::TSolaiATrCont Campata(float q)
{
    nubrel::TSolaiATrCont s;
    s.NumAppoggi = 2;
    for (int i = 1; i <= 2; ++i) {
        auto& a = s.Appoggi[i];
        a.X = 400.0f * static_cast<float>(i - 1);
        a.Z = 300;
        a.G1Sx = a.G1Dx = 30;
        a.G2Sx = a.G2Dx = 100;
        a.QSx = a.QDx = q;
    }
    s.TipoSolaio = 1;
    s.Piano = 1;
    return s;
}

} // namespace

// A strengthened timber strip of a building model through the check road:
// before, the road left it "not checked" (its joists' check did not exist
// and the floor type was refused); now its joists and its topping are
// checked, the topping of the strengthening's concrete, and the element's
// outcome is the module's: passed under a light load, failed under a heavy
// one. Without the joists' timber the strip stays not checked and says why.
TEST(PdlVerificheSecco, SolaioConsolidatoDallaStrada)
{
    const auto dir = std::filesystem::path(MOVRA_TEST_TMP) / "pdl_verifiche_secco_strada";
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir / "solaio");
    checkdata::ImpostaNomeFileTmp(dir / "Archivio.mvr");
    struct Caso {
        bool legno;
        float q;
        uint8_t esito;
    };
    for (const Caso c : {Caso{true, 200, checkdata::EV_OK}, Caso{true, 2000, checkdata::EV_KO},
                         Caso{false, 200, checkdata::EV_None}}) {
        auto m = std::make_unique<nubrel::TInputMovra>();
        ModelloConsolidato(*m, c.legno);
        checkdata::TSolaiTraveContinua stc;
        stc.Piano = 1;
        stc.NumSchema = 1;
        stc.NumMaterSolaio = 1;
        stc.TipoSolaio = 10;
        stc.NumTipoConsol = 1;
        stc.NAste = 1;
        TModuloPendrel modulo;
        const checkdata::TPreferenzeVerifiche pref;
        checkdata::CalcolaVerificaSolaioTraveContinua(true, &stc, nullptr, *m, pref, Campata(c.q), false, modulo,
                                                      dir / "solaio");
        checkdata::TSolaioMemorizzato dati;
        auto letto = modulo.CreaModello();
        stc.get_Risultati_Pendrel(*letto, dati);
        EXPECT_EQ(stc.EsitoVerifica, c.esito) << c.q << " " << dati.Messaggio;
        const auto* p = dynamic_cast<const Tpdl_class*>(letto.get());
        ASSERT_NE(p, nullptr);
        EXPECT_EQ(p->CodiceTipoSolaio(), 11);
        // The topping's concrete is the strengthening's C25/30.
        EXPECT_FLOAT_EQ(p->MatCLS().fck(), 25) << c.q;
        if (!c.legno) {
            EXPECT_NE(dati.Messaggio.find("classe di resistenza del legno delle travi"), std::string::npos)
                << dati.Messaggio;
            continue;
        }
        ASSERT_EQ(dati.RisLegno.size(), 1u);
        ASSERT_EQ(dati.Output.Pioli.size(), 1u);
        const bool travi = dati.RisLegno[0].Esito == 1;
        const bool getto = checkdata::EsitoCodiciVerificaSolaio(dati.Codici, false) == 1;
        EXPECT_EQ(stc.EsitoVerifica, travi && getto ? checkdata::EV_OK : checkdata::EV_KO);
        // The span passes when its joists and its topping do.
        ASSERT_EQ(dati.Output.EsitiCampate.size(), 1u);
        EXPECT_EQ(stc.EsitiCamp[1], travi && dati.Output.EsitiCampate[0] == 1 ? 1 : 0);
    }
    std::filesystem::remove_all(dir);
}

// A dry steel deck: a trapezoidal sheet 0.8 mm thick, 55 mm deep, ribs at
// 150 mm (six in the 900 mm strip), S280, over one span between hinges
// under G2 1.0 and Q 2.0 kN/m². The sheet's bending on its effective
// moduli, its webs' shear with their buckling and the characteristic
// deflection against L/250, as the hand calculation gives them: the short
// span passes, the long one fails on its deflection only. The supports
// (riferimenti/anime_lamiera.py): the reaction on the webs of an end
// support, category 1, la 10 mm (no width given), the bend radius taken as
// 10 t; bending with shear is the bending ratio, the shear staying below
// half the webs' resistance.
TEST(PdlVerificheSecco, LamieraGrecataASecco)
{
    struct Caso {
        float luce;
        double flessione, taglio, freccia, rapportoFreccia, appoggio;
        bool superata;
    };
    const Caso casi[] = {
        {2000, 0.519305, 0.053527, 6.4120, 0.801501, 0.468642, true},
        {2500, 0.811415, 0.066908, 15.6543, 1.565432, 0.585803, false},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.luce);
        Tpdl_class m;
        m.Clear();
        TGRUFO_Solaio s;
        s.TipoSolaioGrufo(5);
        s.NumModuli(6);
        s.AltezzaNervatura(55);
        s.LarghezzaAlleggerimento(15);
        s.LarghezzaModulo2(45);
        s.LarghezzaModulo(75);
        s.SpessoreLamiera(0.8f);
        s.AreaLamiera(12.5f);
        s.InerziaLamiera(62);
        s.LarghezzaStriscia(900);
        m.solaio(s);
        m.TySolaio(1);
        auto acc = m.MatSteel();
        acc.fyk(280);
        acc.ftk(360);
        m.SetMateriali(m.MatCLS(), acc, m.MatBarra(), m.MatTavolato(), m.MatLegno());
        m.SetPt(1, c.luce, 0);
        for (int i = 0; i < 2; ++i)
            m.SetVincE(i, Tpdl_VincE::VE_Cerniera, 0);
        auto g = m.DatiGen();
        g.PermPortatiFase1(100);
        g.CaricoEsercizio(200);
        m.DatiGen(g);
        m.ClearCombinazioni();
        TModuloPendrel modulo;
        ASSERT_TRUE(modulo.VerificaDisponibile(m)) << modulo.MotivoVerificaNonDisponibile(m);
        const auto dir = std::filesystem::path(MOVRA_TEST_TMP) / "pdl_verifiche_secco_lamiera";
        std::filesystem::create_directories(dir);
        corlin::TDatiCalcoloSEF c1;
        c1.setNomeFileCalcolo((dir / "lamiera.calc").string());
        std::string msg;
        ASSERT_TRUE(modulo.EseguiCalcolo(m, msg, &c1, nullptr)) << msg;
        corlin::TPreparaDatiInviluppo inv;
        int n = 0;
        for (int t : {4, 3, 2, 0})
            n = std::max(n, m.GetNumAzioniFisse(0, t));
        checkdata::PreparaInviluppiSolaio(inv, c1, 0, n, {0, 2, 3, 4}, m);
        checkdata::TSolaioMemorizzato dati;
        EXPECT_EQ(modulo.Verifica_PDLSecco(dir / "lamiera.ver", m, dati, false, inv, c1), c.superata);
        ASSERT_EQ(dati.RisAcciaio.size(), 1u);
        const auto& o = dati.RisAcciaio[0].Output;
        using O = quarnet::TPontar_OffsetOutput;
        EXPECT_NEAR(o.RapportoResistenza(), c.flessione, 1e-4);
        EXPECT_NEAR(o.Get<float>(O::RapportoTaglio), c.taglio, 1e-5);
        EXPECT_NEAR(o.Get<float>(O::FrecciaMax), c.freccia, 1e-3);
        EXPECT_NEAR(o.RapportoDeformabilita(), c.rapportoFreccia, 1e-4);
        EXPECT_EQ(o.Superata(), c.superata);
        EXPECT_EQ(o.NumVerificheFallite(), c.superata ? 0 : 1);
        EXPECT_EQ(o.Get<uint8_t>(O::LamieraVerifiche), 3);
        EXPECT_NEAR(o.Get<float>(O::RapportoFlessioneTaglio), c.flessione, 1e-4);
        EXPECT_NEAR(o.Get<float>(O::RapportoAppoggio), c.appoggio, 1e-4);
        EXPECT_NEAR(o.Get<float>(O::LaAppoggio), 10, 1e-6);
        EXPECT_NEAR(o.Get<float>(O::RwRdAppoggio), 8886.967, 0.1); // N
        EXPECT_NEAR(o.Get<float>(O::MomentoAppoggio), 0, 1);
        const int16_t nodo = o.Get<int16_t>(O::NodoAppoggio);
        EXPECT_TRUE(nodo == 1 || nodo == 2) << nodo;
        std::vector<std::string> verifiche;
        for (const auto& riga : RigheVerificaAcciaio(o))
            verifiche.push_back(riga.Verifica);
        EXPECT_EQ(verifiche, (std::vector<std::string>{"Resistenza", "Flessione e taglio",
                                                       "Appoggio nodo " + std::to_string(nodo),
                                                       "Deformabilità"}));
        std::filesystem::remove_all(dir);
    }
    // The resistances themselves (daN·cm, daN).
    TGRUFO_Solaio s;
    s.TipoSolaioGrufo(6);
    s.NumModuli(6);
    s.AltezzaNervatura(55);
    s.LarghezzaAlleggerimento(15);
    s.LarghezzaModulo2(45);
    s.LarghezzaModulo(75);
    s.SpessoreLamiera(0.8f);
    s.AreaLamiera(12.5f);
    s.InerziaLamiera(62);
    s.LarghezzaStriscia(900);
    const auto r = ResistenzeLamieraSecco(s, 280, 210000, 1.05);
    EXPECT_NEAR(r.LambdaW, 0.900321, 1e-5);
    EXPECT_NEAR(r.fbv, 149.2802, 1e-3);
    EXPECT_NEAR(r.VbRd, 7780.77, 0.1);
    EXPECT_EQ(ResistenzeLamieraSecco(TGRUFO_Solaio{}, 280, 210000, 1.05).VbRd, 0);
}

// The dry deck's sheet takes the code's own factor, never the steel
// record's (riferimenti/lamiera_secco_gamma.py): the 2 m deck above with a
// record of γ 1.20 (before, every code took it: bending 0.593492, shear
// 0.061173, support 0.535591, all as 1.20 / 1.05 of NTC 2018's). NTC 2018
// and D.M. 2005 1.05: 0.519305, 0.053527, 0.468642, and so the Eurocodes
// with the Italian annex (before, the recommended 1.00); the seismic
// ordinances 1.00: 0.494576, 0.050978, 0.446326. The deflection does not
// move.
TEST(PdlVerificheSecco, LamieraASeccoColGammaDellaNorma)
{
    struct Caso {
        int normativa;
        double flessione, taglio, appoggio;
    };
    for (const Caso c : {Caso{6, 0.519305, 0.053527, 0.468642}, Caso{2, 0.519305, 0.053527, 0.468642},
                         Caso{3, 0.519305, 0.053527, 0.468642}, Caso{0, 0.494576, 0.050978, 0.446326}}) {
        SCOPED_TRACE(c.normativa);
        Tpdl_class m;
        m.Clear();
        TGRUFO_Solaio s;
        s.TipoSolaioGrufo(5);
        s.NumModuli(6);
        s.AltezzaNervatura(55);
        s.LarghezzaAlleggerimento(15);
        s.LarghezzaModulo2(45);
        s.LarghezzaModulo(75);
        s.SpessoreLamiera(0.8f);
        s.AreaLamiera(12.5f);
        s.InerziaLamiera(62);
        s.LarghezzaStriscia(900);
        m.solaio(s);
        m.TySolaio(1);
        auto acc = m.MatSteel();
        acc.fyk(280);
        acc.ftk(360);
        acc.Gamma(1.2f);
        m.SetMateriali(m.MatCLS(), acc, m.MatBarra(), m.MatTavolato(), m.MatLegno());
        m.SetPt(1, 2000, 0);
        for (int i = 0; i < 2; ++i)
            m.SetVincE(i, Tpdl_VincE::VE_Cerniera, 0);
        auto g = m.DatiGen();
        g.Normativa(static_cast<uint8_t>(c.normativa));
        g.PermPortatiFase1(100);
        g.CaricoEsercizio(200);
        m.DatiGen(g);
        m.ClearCombinazioni();
        TModuloPendrel modulo;
        ASSERT_TRUE(modulo.VerificaDisponibile(m)) << modulo.MotivoVerificaNonDisponibile(m);
        const auto dir = std::filesystem::path(MOVRA_TEST_TMP) / "pdl_verifiche_secco_gamma";
        std::filesystem::create_directories(dir);
        corlin::TDatiCalcoloSEF c1;
        c1.setNomeFileCalcolo((dir / "lamiera.calc").string());
        std::string msg;
        ASSERT_TRUE(modulo.EseguiCalcolo(m, msg, &c1, nullptr)) << msg;
        corlin::TPreparaDatiInviluppo inv;
        int n = 0;
        for (int t : {4, 3, 2, 0})
            n = std::max(n, m.GetNumAzioniFisse(0, t));
        checkdata::PreparaInviluppiSolaio(inv, c1, 0, n, {0, 2, 3, 4}, m);
        const auto r = VerificaMembratureSecco(m, inv);
        ASSERT_EQ(r.Acciaio.size(), 1u);
        const auto& o = r.Acciaio[0].Output;
        using O = quarnet::TPontar_OffsetOutput;
        EXPECT_NEAR(o.RapportoResistenza(), c.flessione, 1e-4);
        EXPECT_NEAR(o.Get<float>(O::RapportoTaglio), c.taglio, 1e-5);
        EXPECT_NEAR(o.Get<float>(O::RapportoAppoggio), c.appoggio, 1e-4);
        EXPECT_NEAR(o.Get<float>(O::FrecciaMax), 6.4120, 1e-3);
        std::filesystem::remove_all(dir);
    }
}

// A dry deck without its steel or its sheet is left unchecked with the
// reason, never passed.
TEST(PdlVerificheSecco, LamieraSenzaDatiNonVerificata)
{
    Tpdl_class m;
    m.Clear();
    TGRUFO_Solaio s;
    s.TipoSolaioGrufo(6);
    s.LarghezzaStriscia(900);
    m.solaio(s);
    m.TySolaio(1);
    auto acc = m.MatSteel();
    acc.fyk(0);
    m.SetMateriali(m.MatCLS(), acc, m.MatBarra(), m.MatTavolato(), m.MatLegno());
    TModuloPendrel modulo;
    EXPECT_FALSE(modulo.VerificaDisponibile(m));
    EXPECT_EQ(modulo.MotivoVerificaNonDisponibile(m),
              "Verifica della lamiera grecata del solaio non eseguibile: dati mancanti (acciaio della lamiera, "
              "geometria della lamiera).");
}

// The same dry deck over two 2 m spans on hinges of no width
// (riferimenti/anime_lamiera.py, EN 1993-1-3 6.1.7.3, 6.1.11): the middle
// support takes 1.25 q_d L = 1 041.198 daN from the shears either side with
// the hogging −q_d L²/8, inner (category 2) on 10 mm of bearing taken for
// the width not given; Rw,Rd 1 777.393 daN, Mc,Rd− 40 843.60 daN·cm: the
// sum rule governs, 0.876521. Both members carry it, the width's note set.
TEST(PdlVerificheSecco, LamieraSuDueCampate)
{
    Tpdl_class m;
    m.Clear();
    TGRUFO_Solaio s;
    s.TipoSolaioGrufo(5);
    s.NumModuli(6);
    s.AltezzaNervatura(55);
    s.LarghezzaAlleggerimento(15);
    s.LarghezzaModulo2(45);
    s.LarghezzaModulo(75);
    s.SpessoreLamiera(0.8f);
    s.AreaLamiera(12.5f);
    s.InerziaLamiera(62);
    s.LarghezzaStriscia(900);
    m.solaio(s);
    m.TySolaio(1);
    auto acc = m.MatSteel();
    acc.fyk(280);
    acc.ftk(360);
    m.SetMateriali(m.MatCLS(), acc, m.MatBarra(), m.MatTavolato(), m.MatLegno());
    while (m.NumNodi() < 3)
        m.AddNodo();
    for (int i = 0; i < 3; ++i) {
        m.SetPt(i, 2000.0f * static_cast<float>(i), 0);
        m.SetVincE(i, Tpdl_VincE::VE_Cerniera, 0);
    }
    auto g = m.DatiGen();
    g.PermPortatiFase1(100);
    g.CaricoEsercizio(200);
    m.DatiGen(g);
    m.ClearCombinazioni();
    TModuloPendrel modulo;
    ASSERT_TRUE(modulo.VerificaDisponibile(m)) << modulo.MotivoVerificaNonDisponibile(m);
    const auto dir = std::filesystem::path(MOVRA_TEST_TMP) / "pdl_verifiche_secco_due_campate";
    std::filesystem::create_directories(dir);
    corlin::TDatiCalcoloSEF c1;
    c1.setNomeFileCalcolo((dir / "lamiera.calc").string());
    std::string msg;
    ASSERT_TRUE(modulo.EseguiCalcolo(m, msg, &c1, nullptr)) << msg;
    corlin::TPreparaDatiInviluppo inv;
    int n = 0;
    for (int t : {4, 3, 2, 0})
        n = std::max(n, m.GetNumAzioniFisse(0, t));
    checkdata::PreparaInviluppiSolaio(inv, c1, 0, n, {0, 2, 3, 4}, m);
    EXPECT_NEAR(ResistenzeLamieraSecco(s, 280, 210000, 1.05).MRdNeg, 40843.60, 0.1);
    const auto r = VerificaMembratureSecco(m, inv);
    ASSERT_EQ(r.Acciaio.size(), 2u);
    using O = quarnet::TPontar_OffsetOutput;
    for (const auto& e : r.Acciaio) {
        SCOPED_TRACE(e.NumAsta);
        const auto& o = e.Output;
        EXPECT_EQ(o.Get<int16_t>(O::NodoAppoggio), 2);
        EXPECT_EQ(o.Get<uint8_t>(O::LamieraVerifiche), 1 | 2 | 4);
        EXPECT_NEAR(o.Get<float>(O::ReazioneAppoggio), 10 * 1041.198, 1);
        EXPECT_NEAR(o.Get<float>(O::RwRdAppoggio), 10 * 1777.393, 0.1);
        EXPECT_NEAR(o.Get<float>(O::MomentoAppoggio), -1000 * 0.125 * 1041.198 / 1.25 * 200, 100);
        EXPECT_NEAR(o.Get<float>(O::RapportoAppoggio), 0.876521, 1e-4);
        EXPECT_TRUE(o.Superata());
    }
    std::filesystem::remove_all(dir);
}

// A dry steel deck of a building model (floor kind 5: 55 mm deep, ribs at
// 150 mm, 45 mm rib bottom, S275) through the check road: before, the road
// left every such strip "not checked"; now its sheet is checked and the
// element's outcome is the module's, passed under a light load over 2 m,
// failed under a heavy one. Without its steel the strip stays not checked
// and says why (before, the module's own S235 stood in for it).
TEST(PdlVerificheSecco, LamieraASeccoDallaStrada)
{
    const auto dir = std::filesystem::path(MOVRA_TEST_TMP) / "pdl_verifiche_secco_lamiera_strada";
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir / "solaio");
    checkdata::ImpostaNomeFileTmp(dir / "Archivio.mvr");
    struct Caso {
        bool acciaio;
        float q;
        uint8_t esito;
    };
    for (const Caso c : {Caso{true, 100, checkdata::EV_OK}, Caso{true, 2000, checkdata::EV_KO},
                         Caso{false, 100, checkdata::EV_None}}) {
        auto m = std::make_unique<nubrel::TInputMovra>();
        nubrel::TTipoSolaio t;
        t.Numero = 1;
        t.Solaio.Nome = "Lamiera a secco";
        t.Solaio.Tipo = 5;
        t.Solaio.Spessore = 5.5f;
        t.Solaio.Interasse = 15;
        t.Solaio.LarghezzaTravetto = 4.5f;
        t.Solaio.NumMatCls = 1;
        t.Solaio.NumMatAcc = 1;
        m->DatiGenModello.StrutturaDatiGenerali.TipiSolaio = {t};
        m->EditorMateriali.Cls(1) = vantor2::MaterClsDaClasse(25, 30);
        if (c.acciaio) {
            auto& a = m->EditorMateriali.Generico(vantor2::TTipoMateriale::AcciaioCarpenteria, 1);
            a.Nome = "S275";
            a.fk = 2750;
            a.fk2 = 4300;
            a.E = 2100000;
            a.Usato = true;
        }
        checkdata::TSolaiTraveContinua stc;
        stc.Piano = 1;
        stc.NumSchema = 1;
        stc.NumMaterSolaio = 1;
        stc.TipoSolaio = 5;
        stc.NAste = 1;
        auto campata = Campata(c.q);
        campata.Appoggi[2].X = 200;
        campata.TipoSolaio = 1;
        TModuloPendrel modulo;
        const checkdata::TPreferenzeVerifiche pref;
        checkdata::CalcolaVerificaSolaioTraveContinua(true, &stc, nullptr, *m, pref, campata, false, modulo,
                                                      dir / "solaio");
        checkdata::TSolaioMemorizzato dati;
        auto letto = modulo.CreaModello();
        stc.get_Risultati_Pendrel(*letto, dati);
        EXPECT_EQ(stc.EsitoVerifica, c.esito) << c.q << " " << dati.Messaggio;
        // The sheet is of the floor type's steel, not of a default one.
        const auto* p = dynamic_cast<const Tpdl_class*>(letto.get());
        ASSERT_NE(p, nullptr);
        EXPECT_EQ(p->CodiceTipoSolaio(), 6);
        EXPECT_FLOAT_EQ(p->MatSteel().fyk(), c.acciaio ? 275 : 0);
        if (!c.acciaio) {
            EXPECT_NE(dati.Messaggio.find("acciaio della lamiera"), std::string::npos) << dati.Messaggio;
            continue;
        }
        ASSERT_EQ(dati.RisAcciaio.size(), 1u);
        EXPECT_EQ(dati.RisAcciaio[0].Output.Superata(), c.esito == checkdata::EV_OK);
        EXPECT_TRUE(stc.SolaioInAcciaio);
    }
    std::filesystem::remove_all(dir);
}

// The decks' γM0 is the one table's of every code, which the joints' steel
// reads too: 1.05 under D.M. 2005, the Eurocodes with the Italian annex,
// NTC 2008 and NTC 2018, 1.00 under the older limit-state codes.
TEST(PdlVerificheSecco, GammaM0DellaTabellaDelleNormative)
{
    const double attesi[] = {1.00, 1.00, 1.05, 1.05, 1.00, 1.05, 1.05};
    for (int n = 0; n <= 6; ++n) {
        EXPECT_DOUBLE_EQ(pendrel::GammaM0Acciaio(n), attesi[n]) << n;
        EXPECT_DOUBLE_EQ(pendrel::GammaM0Acciaio(n),
                         vantor::CoefficientiAcciaio(static_cast<vantor::TNormativa>(n)).M0)
            << n;
    }
}
