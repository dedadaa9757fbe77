// Steel, timber and masonry members: the member checks against hand
// calculations to the Italian code and the Eurocodes (an HE 200 B column in
// compression and bending, an IPE 300 span with lateral-torsional buckling
// and high shear, a GL24h column with kc, a C24 beam with kcrit, a masonry
// column), and the steel and timber checkers in the check run on the framed
// example with a steel and a timber column and a steel and a timber beam on
// its top storey. Hand figures: riferimenti/acciaio_legno.py; the capacity
// PGA of a steel column and beam at the steps of a seismic assessment:
// riferimenti/acciaio_capacita_pga.py; an existing building's HE column
// and glulam beam at the confidence factors of LC1 and LC3:
// riferimenti/acciaio_legno_esistenti_fc.py.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <functional>
#include <map>

#include "checkdata/preparation/UPreparaVerificheAste.h"
#include "checkdata/records/UStruttureDatiVerifiche.h"
#include "checks/generation/UGeneraElementiVerifiche.h"
#include "checks/existing/USollecitazioniPGA_CA.h"
#include "checks/results/URisultatiElementi.h"
#include "checks/steel/UVerificaAcciaioLegno.h"
#include "checks/run/UVerifiche.h"
#include "checks/contract/UVerificheGiornale.h"
#include "esempio_calcolato.h"
#include "platform/corlin/Modelli.h"
#include "platform/corlin/Sef_udaticalcolo.h"
#include "platform/corlin/Sef_upreparainviluppi_tipi.h"
#include "platform/nubrel/Inputmovra.h"
#include "platform/quarnet/Delmor_bclass.h"
#include "platform/quarnet/Qorva_class.h"
#include "platform/vantor/Errori.h"
#include "platform/vantor/Flussi.h"

using namespace checks;
namespace fs = std::filesystem;

namespace {

// A member of `lunghezzaMm` with one section per entry of `forze` (N, Vy, Vz
// in daN, My, Mz, Mt in daNm; N negative in compression), equally spaced,
// and one ultimate combination of one base action of duration `durata`.
struct TMembroAL {
    quarnet::TQORVA_Geometria g;
    quarnet::TQORVA_Azioni a;
};
TMembroAL MembroAL(double lunghezzaMm, const std::vector<std::array<float, 6>>& forze, uint8_t durata = 2)
{
    TMembroAL in;
    in.g.Parte1.Set<float>(0, float(lunghezzaMm));
    const std::size_t n = forze.size();
    for (std::size_t j = 0; j < n; ++j) {
        quarnet::TSezioneAsta s;
        s.Distanza = j == 0 ? 0.0f : float(lunghezzaMm / double(n - 1));
        in.g.Sez.push_back(s.Immagine());
        quarnet::TQORVA_StatiSez st;
        for (std::size_t k = 0; k < 6; ++k)
            st.Set<float>(4 * k, forze[j][k]);
        in.a.StatiSez.push_back(st);
    }
    in.a.AzBase.SetBoolean(0, true);
    in.a.AzBase.Set<uint8_t>(22, durata);
    in.a.AzBase.Set<int16_t>(23, 1);
    in.a.AzBase.Set<float>(27, 1.0f);
    in.a.Comb.SetBoolean(0, true);
    in.a.Comb.Set<uint8_t>(1, 6);
    in.a.Comb.Set<int16_t>(2, 1);
    in.a.Comb.Set<float>(4, 1.0f);
    in.a.Comb.Set<uint8_t>(204, durata);
    return in;
}

void CaricaMembroAL(quarnet::TAsta_Class& c, const TMembroAL& in)
{
    c.SetGeom(in.g);
    c.SetAzioniBase(in.a);
    for (int j = 0; j < c.NumSezioni(); ++j)
        c.SetAzioniSuSez(j, in.a.StatiSez[std::size_t(j)]);
    c.SetCombCarico(in.a);
}

quarnet::TPontar_Output AcciaioMateriale(const TMembroAL& in, const std::string& profilo, int funzione, bool lt,
                                         const quarnet::TMatSteel& mat)
{
    quarnet::TPontar_BClasse c(1);
    c.SetTyNorma(4);
    c.SetMatSteel(mat);
    quarnet::TSezOmbrik s;
    s.Nome = profilo;
    s.fy = mat.fy;
    s.P1 = quarnet::ConvertiProfInOmbrikIn(profilo);
    quarnet::CalcolaOmbrik(s);
    c.SetSezOmbrik(s);
    c.SetFunzElem(funzione);
    quarnet::TPontar_DtGen g;
    g.Ver_Stab_Pres_Fles = true;
    g.Ver_Stab_Fles_Tors = lt;
    c.SetDatiGen(g);
    CaricaMembroAL(c, in);
    c.DelmorALL(true);
    return c.GetOutput();
}

quarnet::TPontar_Output AcciaioS275(const TMembroAL& in, const std::string& profilo, int funzione, bool lt)
{
    return AcciaioMateriale(in, profilo, funzione, lt, {"S275", 275, 430, 210000, 1.05});
}

// Timber of EN 14080 (GL24h) and EN 338 (C24), N/mm², kg/m³.
quarnet::WdT_MatWood LegnoAL(bool lamellare)
{
    quarnet::WdT_MatWood m;
    m.Set<uint8_t>(0, lamellare ? 54 : 5);
    m.SetBoolean(33, lamellare);
    m.Set<float>(34, lamellare ? 1.45f : 1.50f);
    const std::array<float, 12> gl{24, 19.2f, 0.5f, 24, 2.5f, 3.5f, 11500, 9600, 300, 650, 385, 420};
    const std::array<float, 12> c24{24, 14.5f, 0.4f, 21, 2.5f, 4.0f, 11000, 7400, 370, 690, 350, 420};
    const auto& v = lamellare ? gl : c24;
    for (std::size_t i = 0; i < 12; ++i)
        m.Set<float>(38 + 4 * i, v[i]);
    return m;
}

quarnet::TQORVA_Result_Verifiche LegnoImmagineAL(const TMembroAL& in, const quarnet::WdT_MatWood& legno, double b,
                                                 double h, int funzione, uint8_t norma = 2)
{
    quarnet::TQORVA_Cl t(1);
    t.InizializzaStruttura(0, 0, 0, 0, 0, 0, 0, 0, false);
    CaricaMembroAL(t, in);
    t.SetMatLegno(legno);
    quarnet::TQORVA_DatiGenerali g;
    g.ClasseServizio = 1;
    g.Norma = norma;
    g.Funzione = static_cast<uint8_t>(funzione);
    t.SetDatiGEN(g);
    t.SetListaSez({true, float(b / 2), float(b / 2), float(h)});
    quarnet::TQORVA_Result_Verifiche r;
    t.Design_TIMBER(true, true, r, true, false, false);
    r.SetEsito(CodiceEsitoLegno(r, funzione == 2));
    return r;
}

quarnet::TQORVA_Result_Verifiche LegnoAL(const TMembroAL& in, bool lamellare, double b, double h, int funzione)
{
    return LegnoImmagineAL(in, LegnoAL(lamellare), b, h, funzione);
}

float FAL(const quarnet::TQORVA_Result_Verifiche& r, std::size_t off) { return r.Get<float>(off); }

} // namespace

// HE 200 B, S275, l0 = 4 m about both axes, uniform N and My (NTC 2018
// 4.2.4.1.3.3, eq. 4.2.38): χy 0.8663, χz 0.5939, Nb,Rd 1214.46 kN, χLT
// 0.8975; the column's moment meets lateral-torsional buckling.
TEST(AcciaioLegno, ColonnaHE200BPressoInflessaComeACalcoloAMano)
{
    struct Caso {
        float N, M;      // kN, kNm
        double stab, res;
    };
    const Caso casi[] = {{600, 50, 0.8597, 0.5561}, {300, 80, 0.8049, 0.5670}, {900, 20, 0.8944, 0.5452}};
    for (const auto& c : casi) {
        SCOPED_TRACE(c.N);
        const std::array<float, 6> f{-100 * c.N, 0, 0, 100 * c.M, 0, 0};
        const auto o = AcciaioS275(MembroAL(4000, {f, f, f}), "HE 200 B", 2, false);
        using O = quarnet::TPontar_OffsetOutput;
        EXPECT_EQ(o.ClasseSezione(), 1);
        EXPECT_NEAR(o.Get<float>(O::Chi_y), 0.8663, 2e-3);
        EXPECT_NEAR(o.Get<float>(O::Chi_z), 0.5939, 2e-3);
        EXPECT_NEAR(o.Get<float>(O::NbRd) / 1e3, 1214.46, 0.005 * 1214.46);
        EXPECT_NEAR(o.Get<float>(O::Chi_LT), 0.8975, 3e-3);
        EXPECT_NEAR(o.RapportoStabilita(), c.stab, 0.005 * c.stab);
        EXPECT_NEAR(o.RapportoResistenza(), c.res, 0.005 * c.res);
        EXPECT_TRUE(o.Superata());
    }
    // Half as much again on the first case: buckling fails it, and the
    // failure is the stability one.
    const std::array<float, 6> f{-90000, 0, 0, 7500, 0, 0};
    const auto o = AcciaioS275(MembroAL(4000, {f, f, f}), "HE 200 B", 2, false);
    EXPECT_GT(o.RapportoStabilita(), 1.0f);
    EXPECT_EQ(o.CodiceErrore(), quarnet::PontarStabilita);
    EXPECT_FALSE(o.Superata());
}

// IPE 300 S275 span of 6 m, moment linear from Mmax to 0, constant shear:
// resistance max(M / My,V,Rd, V / Vpl,Rd), lateral-torsional buckling on the
// largest moment (eq. 4.2.49), χLT 0.4806.
TEST(AcciaioLegno, CampataIPE300FlessioneTaglioESvergolamento)
{
    struct Caso {
        float M, V;      // kNm, kN
        double taglio, res, lt;
        bool passa;
    };
    const Caso casi[] = {{60, 40, 0.1030, 0.3646, 0.7586, true}, {100, 250, 0.6438, 0.6438, 1.2644, false}};
    for (const auto& c : casi) {
        SCOPED_TRACE(c.M);
        const auto o = AcciaioS275(MembroAL(6000, {{0, 0, 100 * c.V, 100 * c.M, 0, 0},
                                                   {0, 0, 100 * c.V, 50 * c.M, 0, 0},
                                                   {0, 0, 100 * c.V, 0, 0, 0}}),
                                   "IPE 300", 1, true);
        using O = quarnet::TPontar_OffsetOutput;
        EXPECT_NEAR(o.Get<float>(O::RapportoTaglio), c.taglio, 0.005 * c.taglio);
        EXPECT_NEAR(o.RapportoResistenza(), c.res, 0.005 * c.res);
        EXPECT_NEAR(o.Get<float>(O::Chi_LT), 0.4806, 3e-3);
        EXPECT_NEAR(o.RapportoStabilita(), c.lt, 0.005 * c.lt);
        EXPECT_EQ(o.Superata(), c.passa);
    }
}

// GL24h column 160 x 160 mm, medium term, service class 1 (kmod 0.80, γM
// 1.45, kh 1.1): kc 0.7402 over 3 m, 0.3835 over 4.5 m.
TEST(AcciaioLegno, ColonnaGL24hConKc)
{
    struct Caso {
        double L;
        float N, M;      // kN, kNm
        double kc, stab, res;
        int codice;
    };
    const Caso casi[] = {{3000, 200, 0, 0.7402, 0.7971, 0.5900, 0},
                         {3000, 100, 5, 0.7402, 0.9014, 0.6390, 0},
                         {4500, 150, 0, 0.3835, 1.1537, 0.4425, 8}};
    for (const auto& c : casi) {
        SCOPED_TRACE(c.L + c.N);
        const std::array<float, 6> f{-100 * c.N, 0, 0, 100 * c.M, 0, 0};
        const auto r = LegnoAL(MembroAL(c.L, {f, f, f}), true, 160, 160, 2);
        using O = quarnet::TQORVA_OffsetOutput;
        EXPECT_NEAR(FAL(r, O::Kc_z), c.kc, 5e-4);
        EXPECT_NEAR(FAL(r, O::Kc_y), c.kc, 5e-4);
        EXPECT_FLOAT_EQ(FAL(r, O::Kcrit), 1.0f);
        EXPECT_NEAR(FAL(r, O::RapportoStabilita), c.stab, 5e-4);
        EXPECT_NEAR(FAL(r, O::RapportoFlessione), c.res, 5e-4);
        EXPECT_EQ(r.Esito(), c.codice);
        EXPECT_TRUE(r.Completata());
    }
}

// C24 beam 80 x 280 mm over 4 m, moment linear from Mmax to 0, constant
// shear (kmod 0.80, γM 1.50): σm,crit 30.13 N/mm², kcrit 0.8906.
TEST(AcciaioLegno, TraveC24FlessioneTaglioEKcrit)
{
    struct Caso {
        float M, V;      // kNm, kN
        double fless, taglio, lt;
        int codice;
    };
    const Caso casi[] = {{10, 5, 0.7474, 0.2343, 0.8391, 0}, {12, 20, 0.8968, 0.9370, 1.0070, 10}};
    for (const auto& c : casi) {
        SCOPED_TRACE(c.M);
        const auto r = LegnoAL(MembroAL(4000, {{0, 0, 100 * c.V, 100 * c.M, 0, 0},
                                               {0, 0, 100 * c.V, 50 * c.M, 0, 0},
                                               {0, 0, 100 * c.V, 0, 0, 0}}),
                               false, 80, 280, 1);
        using O = quarnet::TQORVA_OffsetOutput;
        EXPECT_NEAR(FAL(r, O::Kcrit), 0.8906, 5e-4);
        EXPECT_NEAR(FAL(r, O::RapportoFlessione), c.fless, 5e-4);
        EXPECT_NEAR(FAL(r, O::RapportoTaglio), c.taglio, 5e-4);
        EXPECT_NEAR(FAL(r, O::RapportoStabilita), c.lt, 5e-4);
        EXPECT_EQ(r.Esito(), c.codice);
    }
}

TEST(AcciaioLegno, PilastroInMuratura)
{
    struct Caso {
        double lambda, m, phi;
    };
    const Caso casi[] = {{0, 0, 1.0},      {10, 1.0, 0.45},   {7.5, 0.25, 0.7875}, {12, 0.8, 0.4620},
                         {20, 1.0, 0.23},  {17.5, 0.75, 0.3475}};
    for (const auto& c : casi)
        EXPECT_NEAR(FattorePhiMuratura(c.lambda, c.m), c.phi, 1e-9) << c.lambda << " " << c.m;
    // Beyond the table: slenderness over 20, m over 2, the blank cells.
    for (auto [l, m] : {std::pair{21.0, 0.0}, {5.0, 2.2}, {16.0, 1.6}, {20.0, 1.5}})
        EXPECT_THROW(FattorePhiMuratura(l, m), vantor::EMovra) << l << " " << m;

    // 50 x 38 cm, h0 300 cm, fk 50 daN/cm², γM 3, NEd 20000 daN, es 2 cm.
    TDatiPilastroMuratura d;
    d.B = 50, d.T = 38, d.H0 = 300, d.fk = 50, d.GammaM = 3, d.NEd = 20000, d.Es = 2;
    const auto e = VerificaPilastroMuratura(d);
    EXPECT_NEAR(e.Lambda, 7.8947, 1e-4);
    EXPECT_NEAR(e.E1, 3.5, 1e-9);
    EXPECT_NEAR(e.Phi1, 0.6353, 1e-4);
    EXPECT_NEAR(e.Phi2, 0.7658, 1e-4);
    EXPECT_NEAR(e.NRd, 20116.7, 0.1);
    EXPECT_NEAR(e.Rapporto, 0.9942, 1e-4);
    EXPECT_TRUE(e.Superata);
    d.NEd = 21000;
    EXPECT_FALSE(VerificaPilastroMuratura(d).Superata);
    // Bad data: a zero section, a tension, an eccentricity beyond 0.33 t.
    auto zero = d;
    zero.T = 0;
    auto tesa = d;
    tesa.NEd = -100;
    auto eccentrica = d;
    eccentrica.Es = 12;
    for (const auto& x : {zero, tesa, eccentrica})
        EXPECT_THROW(VerificaPilastroMuratura(x), vantor::EMovra);
}

TEST(AcciaioLegno, TipiDiVerificaEMessaggi)
{
    struct Caso {
        bool colonna, acciaio;
        uint8_t norma, classeUso;
        bool sld, valutazione, rt, rd, ft, qd;
        std::vector<int> attesi;
    };
    const Caso casi[] = {
        {true, true, 6, 2, true, false, true, false, false, false, {0, 2}},      // steel column, use class II
        {true, true, 6, 3, true, false, true, false, false, false, {0, 1, 2}},   // use class III
        {true, false, 6, 2, true, false, false, false, true, false, {0, 1, 3}},  // timber column
        {false, true, 5, 2, true, false, false, true, false, true, {0, 1, 2, 4}}, // span: deflection flags
        {true, false, 6, 2, false, false, false, true, false, true, {0}},        // column: no deflection
        {false, true, 3, 4, true, false, true, false, false, false, {0, 2}},     // Eurocode: no SLD entry
        {false, true, 6, 4, true, true, true, true, true, true, {0}},            // assessment
    };
    for (const auto& c : casi) {
        TOpzioniTipiVerificaAsta o;
        o.Colonna = c.colonna, o.Acciaio = c.acciaio, o.Normativa = static_cast<vantor::TNormativa>(c.norma), o.ClasseUso = c.classeUso;
        o.SldResistenza = c.sld, o.Valutazione = c.valutazione;
        checkdata::TCampataColonnaVerSle s;
        s.Rt = c.rt, s.Rd = c.rd, s.Ft = c.ft, s.Qd = c.qd;
        EXPECT_EQ(TipiVerificaAsta(o, s), c.attesi);
    }
    EXPECT_EQ(TitoloColonnaAcciaio(12, "Piano 2"), "Colonna 12Piano 2");
    EXPECT_EQ(TitoloColonnaLegno(40, "Piano 2"), "Colonna 40 Piano 2");
    EXPECT_EQ(TitoloCampataAcciaio(3, 4, "Piano 1"), "Campata 3-4Piano 1");
    EXPECT_EQ(TitoloCampataLegno(3, 4, "Piano 1"), "Campata 3-4 Piano 1");

    EXPECT_EQ(TestoEsitoMembraturaLegno(0), "Verifica OK.");
    for (auto [a, b] : {std::pair{1, 2}, {3, 4}, {8, 9}, {10, 11}})
        EXPECT_EQ(TestoEsitoMembraturaLegno(a), TestoEsitoMembraturaLegno(b));
    EXPECT_EQ(TestoEsitoMembraturaLegno(5), "Calcolazione sospesa!\rElemento non verificato per taglio");
    EXPECT_EQ(TestoEsitoMembraturaLegno(10), "Calcolazione sospesa!\rElemento non verificato allo svergolamento");
    EXPECT_EQ(TestoEsitoMembraturaLegno(16),
              "Calcolazione sospesa!\rLa verifica Taglio-Torsione (Taglio parallelo all'asse y) non è soddisfatta!");
    EXPECT_EQ(TestoEsitoMembraturaLegno(24), "Calcolazione sospesa!\rElemento non verificato alla instabilità "
                                             "(Momento intorno all'asse z locale)");
    for (int c = 0; c <= 26; ++c)
        EXPECT_FALSE(TestoEsitoMembraturaLegno(c).empty()) << c;
    EXPECT_EQ(TestoEsitoMembraturaLegno(27), "");
}

// ---------------------------------------------------------------------------
// The check run.

namespace {

struct TEsempioAL {
    std::unique_ptr<esempio_test::TEsempioCalcolato> E;
    std::string Base1, Giornale;
    std::map<TTipoFaseVerifica, TContatoriVerifiche> PerFase;
    int TipoHE = 0, TipoColLegno = 0, TipoIPE = 0, TipoTraveLegno = 0;
};

std::string CopiaCartellaAL(const fs::path& da, const std::string& nome)
{
    const fs::path dir = fs::path(MOVRA_TEST_TMP) / nome;
    fs::remove_all(dir);
    fs::create_directories(dir);
    for (const auto& e : fs::directory_iterator(da))
        if (e.is_regular_file())
            fs::copy_file(e.path(), dir / e.path().filename());
    return (dir / "Archivio").string();
}

std::map<std::string, std::vector<uint8_t>> LeggiCartellaAL(const fs::path& dir)
{
    std::map<std::string, std::vector<uint8_t>> c;
    for (const auto& e : fs::directory_iterator(dir))
        if (e.is_regular_file())
            c[e.path().filename().string()] = vantor::CaricaFile(e.path());
    return c;
}

template <class R>
std::vector<R> LeggiRecordAL(const std::string& base)
{
    checkdata::ImpostaNomeFileTmp(base);
    R::FileApri(false);
    std::vector<R> v;
    const int64_t n = R::FileSize();
    for (int64_t k = 0; k < n; ++k) {
        auto r = std::make_unique<R>();
        r->FileRead(k);
        v.push_back(*r);
    }
    R::FileChiudi();
    return v;
}

// The model made by `crea` calculated as the main window's action does it;
// the calculation's messages when it fails.
std::string CalcolaModelloAL(esempio_test::TEsempioCalcolato& e, const std::string& nome,
                             const std::function<void(nubrel::TInputMovra&)>& crea)
{
    const fs::path dir = fs::path(MOVRA_TEST_TMP) / nome;
    fs::remove_all(dir);
    fs::create_directories(dir);
    e.Base = (dir / "Archivio").string();
    crea(e.Modello);
    e.Calcolo.setNomeFileCalcolo(e.Base + calcrun::SuffissoCalcolo);
    std::vector<std::string> righe;
    e.Riuscito = calcrun::CalcolaLineareSenzaFinestra(e.Modello, e.Calcolo, e.Base, &righe);
    std::string msg;
    for (const auto& r : righe)
        msg += r + "\n";
    return msg;
}

// The framed example with, on its top storey, the columns of lines 1 and 3
// of steel (HE 200 B, S275) and timber (GL24h 30 x 30), the beam 1-2 of
// steel (IPE 300) and the beam 1-4 of timber (GL24h 20 x 40).
TEsempioAL& EsempioAL()
{
    static TEsempioAL t;
    if (t.E)
        return t;
    t.E = std::make_unique<esempio_test::TEsempioCalcolato>();
    const std::string msg = CalcolaModelloAL(*t.E, "acciaio_legno_esempio", [&](nubrel::TInputMovra& m) {
        nubrel::CreaEdificioEsempio(m);
        m.ModificaDatiGenerali([](nubrel::TStrutturaDatiGenerali& d) { d.Sito.qX = d.Sito.qY = 2.5f; });
        const auto tipi = nubrel::AcciaioLegnoUltimoPianoEsempio(m);
        t.TipoHE = tipi.HE;
        t.TipoColLegno = tipi.ColonnaLegno;
        t.TipoIPE = tipi.IPE;
        t.TipoTraveLegno = tipi.TraveLegno;
    });
    EXPECT_TRUE(t.E->Riuscito) << msg;
    if (!t.E->Riuscito)
        return t;
    checkdata::ImpostaNomeFileTmp(t.E->Base);
    GeneraElementiVerifiche(t.E->Modello, *t.E->Calcolo.GetPSefInput(), t.E->Calcolo, nullptr, 0);
    t.Base1 = CopiaCartellaAL(fs::path(t.E->Base).parent_path(), "acciaio_legno_uno");
    TMotoreVerifiche mv(t.E->Modello, t.Base1, t.Base1 + ".calcolazione");
    mv.NumThread = 1;
    TGiornaleVerifiche g;
    mv.Giornale = &g;
    mv.Esegui(false);
    t.PerFase = mv.PerFase;
    t.Giornale = g.Testo();
    return t;
}

} // namespace

TEST(AcciaioLegnoEsempio, ColonneETraviDiAcciaioELegnoVerificate)
{
    auto& t = EsempioAL();
    ASSERT_TRUE(t.E->Riuscito);
    // Every column and every span above the foundations has its checker.
    EXPECT_EQ(t.PerFase[TTipoFaseVerifica::FaseVerColonne].NonVerificati, 0);
    EXPECT_EQ(t.PerFase[TTipoFaseVerifica::FaseVerCampateElev].NonVerificati, 0);

    const auto colonne = LeggiRecordAL<checkdata::TColonna>(t.Base1);
    const auto colGen = LeggiRecordAL<checkdata::TColonna>(t.E->Base);
    checkdata::ImpostaNomeFileTmp(t.Base1);
    TRisorseVerifica r(t.E->Modello, t.Base1 + ".calcolazione", 0, TTipoFaseVerifica::FaseVerColonne);
    int acciaio = 0, legno = 0;
    for (std::size_t k = 0; k < colonne.size(); ++k) {
        const auto& c = colonne[k];
        if (c.Mater == checkdata::MatAcciaio) {
            ++acciaio;
            const auto& b = c.Mat_ME.Blocchi.Slu;
            ASSERT_TRUE(b.Eseguita);
            EXPECT_TRUE(b.Output.ResistenzaEseguita());
            EXPECT_TRUE(b.Output.StabilitaEseguita());
            EXPECT_EQ(b.Output.ClasseSezione(), 1);
            // A top-storey corner column: light, well inside its strength.
            EXPECT_GT(b.Output.RapportoStabilita(), 0.0f);
            EXPECT_LT(b.Output.RapportoStabilita(), 1.0f);
            EXPECT_EQ(c.EsitoVerifica, checkdata::EV_OK);
            EXPECT_FALSE(c.Mat_ME.Blocchi.Slc.Eseguita);
            // The checker called alone on the generated record gives the
            // same output.
            auto alone = std::make_unique<checkdata::TColonna>(colGen[k]);
            EXPECT_TRUE(VerificaColonnaAcciaioModello(*alone, r));
            EXPECT_TRUE(alone->Mat_ME.Blocchi.Slu.Output == b.Output);
            EXPECT_TRUE(alone->Mat_ME.Blocchi.Slu.Input == b.Input);
        } else if (c.Mater == checkdata::MatLegno) {
            ++legno;
            const auto& b = c.Mat_LE.Slu;
            ASSERT_TRUE(b.Eseguita);
            EXPECT_TRUE(b.Risultati.Completata());
            using O = quarnet::TQORVA_OffsetOutput;
            EXPECT_GT(b.Risultati.Get<float>(O::RapportoStabilita), 0.0f);
            EXPECT_LT(b.Risultati.Get<float>(O::Kc_y), 1.0f);
            EXPECT_EQ(b.Risultati.Esito(), 0);
            EXPECT_EQ(c.EsitoVerifica, checkdata::EV_OK);
        }
    }
    EXPECT_EQ(acciaio, 1);
    EXPECT_EQ(legno, 1);

    const auto campate = LeggiRecordAL<checkdata::TCampata>(t.Base1);
    int ca = 0, cl = 0;
    for (const auto& c : campate) {
        if (c.Mater == checkdata::MatAcciaio) {
            ++ca;
            const auto& b = c.Mat_ME.Slu;
            ASSERT_TRUE(b.Eseguita);
            EXPECT_GT(b.Output.RapportoResistenza(), 0.0f);
            EXPECT_EQ(c.EsitoVerifica, b.Output.Superata() ? checkdata::EV_OK : checkdata::EV_KO);
        } else if (c.Mater == checkdata::MatLegno) {
            ++cl;
            const auto& b = c.Mat_LE.Slu;
            ASSERT_TRUE(b.Eseguita);
            EXPECT_TRUE(b.Risultati.Completata());
            EXPECT_GT(b.Risultati.Get<float>(quarnet::TQORVA_OffsetOutput::RapportoFlessione), 0.0f);
            EXPECT_EQ(c.EsitoVerifica, b.Risultati.Superata() ? checkdata::EV_OK : checkdata::EV_KO);
        }
    }
    EXPECT_EQ(ca, 1);
    EXPECT_EQ(cl, 1);
}

// The example is a dissipative frame (q 2.5, NTC 2018 CD"B"): its steel
// beam IPE 300 (S275) gets the beams' capacity-design checks and gives its
// Ω and γov to the steel column HE 200 B whose head it frames into, whose
// seismic forces are taken times 1.1 γov Ω (riferimenti/gerarchia_acciaio_telaio.py).
TEST(AcciaioLegnoEsempio, GerarchiaDelleResistenzeDelTelaioDissipativo)
{
    auto& t = EsempioAL();
    ASSERT_TRUE(t.E->Riuscito);
    ASSERT_EQ(t.E->Modello.DatiGenModello.getCodiceDuttilita(), 'B');
    using O = quarnet::TPontar_OffsetOutput;
    const auto campate = LeggiRecordAL<checkdata::TCampata>(t.Base1);
    const checkdata::TCampata* trave = nullptr;
    for (const auto& c : campate)
        if (c.Mater == checkdata::MatAcciaio)
            trave = &c;
    ASSERT_NE(trave, nullptr);
    const auto& ot = trave->Mat_ME.Slu.Output;
    ASSERT_TRUE(ot.GetBoolean(O::Gerarchia));
    EXPECT_EQ(ot.Get<uint8_t>(O::GerarchiaVerificheEseguite), 1);
    const float omega = ot.Get<float>(O::GerarchiaValori);
    EXPECT_NEAR(ot.Get<float>(O::GerarchiaValori + 4), 16458.0, 3.0); // Mpl,Rd daNm
    EXPECT_FLOAT_EQ(ot.Get<float>(O::GerarchiaValori + 8), 1.25f);    // γov of S275
    ASSERT_GT(omega, 1.0f);
    // MEd / Mpl,Rd at the seismic combinations is 1/Ω.
    EXPECT_NEAR(ot.Get<float>(O::RapportoGerarchiaMomento) * omega, 1.0, 1e-4);
    EXPECT_GT(ot.Get<float>(O::RapportoGerarchiaTaglio), 0.0f);
    EXPECT_GE(ot.Get<int16_t>(O::CombGerarchia), 1);

    const auto colonne = LeggiRecordAL<checkdata::TColonna>(t.Base1);
    const checkdata::TColonna* colonna = nullptr;
    for (const auto& c : colonne)
        if (c.Mater == checkdata::MatAcciaio)
            colonna = &c;
    ASSERT_NE(colonna, nullptr);
    EXPECT_TRUE((colonna->PNt == trave->PNi && colonna->Nt == trave->Ni) ||
                (colonna->PNt == trave->PNf && colonna->Nt == trave->Nf));
    const auto& b = colonna->Mat_ME.Blocchi.Slu;
    ASSERT_TRUE(b.Eseguita);
    EXPECT_FALSE(b.Output.GetBoolean(O::GerarchiaNonApplicata));
    EXPECT_EQ(b.Output.Get<uint8_t>(O::GerarchiaVerificheEseguite), 2);
    // The checker loaded with the column's stored input holds the beam's
    // values; by hand, each seismic combination's seismic terms times
    // 1.1 γov Ω over the gravity ones.
    quarnet::TPontar_BClasse cl(1);
    cl.Set_I(b.Input);
    CaricaMembroAL(cl, {b.Geom, b.Az});
    const auto& g = cl.GetDatiGen();
    EXPECT_TRUE(g.Gerarchia);
    EXPECT_FLOAT_EQ(g.GerarchiaTravi[0], omega);
    EXPECT_FLOAT_EQ(g.GerarchiaTravi[2], 1.25f);
    const double f = 1.1 * 1.25 * omega;
    EXPECT_NEAR(cl.FattoreGerarchiaColonna(), f, 1e-5);
    const auto& azioni = cl.AzioniBase();
    const auto peso = [&](double e) {
        return [&azioni, e](int a) { return azioni[static_cast<std::size_t>(a)].Sismica ? e : 1.0; };
    };
    double VEd = 0, NEdMax = 0, NEdBase = 0, MEdMax = 0, MEdBase = 0;
    int sismiche = 0;
    for (int c = 0; c < cl.NumCombinazioni(); ++c) {
        if (!cl.CombinazioneSismica(c))
            continue;
        ++sismiche;
        for (int j = 0; j < cl.NumSezioni(); ++j) {
            const auto s = cl.SollecitazioneComb(j, c, peso(f));
            const auto s1 = cl.SollecitazioneComb(j, c, peso(1.0));
            VEd = std::max(VEd, std::abs(double(s.Vz())) * 10.0); // daN to N
            NEdMax = std::max(NEdMax, std::abs(double(s.N())));
            NEdBase = std::max(NEdBase, std::abs(double(s1.N())));
            MEdMax = std::max(MEdMax, std::abs(double(s.My())));
            MEdBase = std::max(MEdBase, std::abs(double(s1.My())));
        }
    }
    ASSERT_GT(sismiche, 0);
    EXPECT_NEAR(b.Output.Get<float>(O::TaglioGerarchia), VEd, 1e-3 * VEd + 1.0);
    EXPECT_NEAR(b.Output.Get<float>(O::RapportoGerarchiaTaglio), VEd / (0.5 * b.Output.Get<float>(O::VplzRd)), 1e-4);
    // Amplified, the column's forces grow beyond the analysis's.
    EXPECT_GT(MEdMax, MEdBase);
    EXPECT_GE(NEdMax, NEdBase);
    // The outcome follows every check, capacity design among them.
    EXPECT_EQ(colonna->EsitoVerifica, b.Output.Superata() ? checkdata::EV_OK : checkdata::EV_KO);

    // The same column checked against the generated spans, whose beams were
    // not checked: no Ω, so the column is failed, never passed.
    const auto colGen = LeggiRecordAL<checkdata::TColonna>(t.E->Base);
    std::size_t k = 0;
    while (k < colGen.size() && colGen[k].Mater != checkdata::MatAcciaio)
        ++k;
    ASSERT_LT(k, colGen.size());
    checkdata::ImpostaNomeFileTmp(t.E->Base);
    TRisorseVerifica r(t.E->Modello, t.E->Base + ".calcolazione", 0, TTipoFaseVerifica::FaseVerColonne);
    auto senza = std::make_unique<checkdata::TColonna>(colGen[k]);
    EXPECT_TRUE(TraviAcciaioNodiColonna(*senza).empty());
    EXPECT_FALSE(VerificaColonnaAcciaioModello(*senza, r));
    const auto& o = senza->Mat_ME.Blocchi.Slu.Output;
    EXPECT_TRUE(o.GetBoolean(O::GerarchiaNonApplicata));
    EXPECT_EQ(o.CodiceErrore(), quarnet::PontarGerarchiaTraviMancanti);
    EXPECT_EQ(senza->EsitoVerifica, checkdata::EV_KO);
    checkdata::ImpostaNomeFileTmp(t.Base1);
}

// The example's horizontal seismic conditions are solved by modes: in the
// stored input of every steel and timber member each combination with one
// of them among its terms is a corner of its box, marking exactly those
// terms, at their coefficients' magnitude, in runs of eight corners (the two
// senses, then the other six) of the same terms; every other combination is
// as written.
TEST(AcciaioLegnoEsempio, CombinazioniSismicheAgliAngoliNelRecord)
{
    auto& t = EsempioAL();
    ASSERT_TRUE(t.E->Riuscito);
    auto& calc = t.E->Calcolo;
    auto controlla = [&](const quarnet::TQORVA_Azioni& az, const std::string& chi) {
        SCOPED_TRACE(chi);
        uint64_t modali = 0;
        for (std::size_t a = 0; a < quarnet::MaxAzioniBase; ++a) {
            quarnet::TQORVA_AzBaseSingola i;
            std::copy(az.AzBase.data() + 43 * a, az.AzBase.data() + 43 * (a + 1), i.data());
            const auto b = checkdata::TAzioneBase::DaImmagine(i);
            if (b.Attiva && b.Sismica && calc.CondizioneSpettrale(int(a) + 1, corlin::TTipoVerifica(0)))
                modali |= uint64_t{1} << a;
        }
        EXPECT_NE(modali, 0u);
        std::vector<checkdata::TCombinazioneAsta> comb;
        for (std::size_t k = 0; k < quarnet::MaxCombinazioni; ++k) {
            quarnet::TQORVA_CombSingola i;
            std::copy(az.Comb.data() + 243 * k, az.Comb.data() + 243 * (k + 1), i.data());
            const auto c = checkdata::TCombinazioneAsta::DaImmagine(i);
            if (c.Attiva)
                comb.push_back(c);
        }
        const uint8_t ordine[] = {8, 1, 2, 3, 4, 5, 6, 7};
        int angoli = 0;
        for (std::size_t k = 0; k < comb.size(); ++k) {
            const auto& c = comb[k];
            uint64_t termini = 0;
            for (std::size_t a = 0; a < quarnet::MaxAzioniBase; ++a)
                if ((modali >> a & 1) && c.Coeff[a] != 0.0f) {
                    termini |= uint64_t{1} << a;
                    EXPECT_GT(c.Coeff[a], 0.0f) << k;
                }
            EXPECT_EQ(c.Moduli, termini) << k;
            if (termini == 0) {
                EXPECT_EQ(c.Angolo, 0) << k;
                continue;
            }
            EXPECT_EQ(c.Angolo, ordine[angoli % 8]) << k;
            if (angoli % 8 != 0)
                EXPECT_TRUE(c.Coeff == comb[k - 1].Coeff) << k;
            ++angoli;
        }
        EXPECT_GT(angoli, 0);
        EXPECT_EQ(angoli % 8, 0);
    };
    int n = 0;
    for (const auto& c : LeggiRecordAL<checkdata::TColonna>(t.Base1)) {
        if (c.Mater == checkdata::MatAcciaio)
            controlla(c.Mat_ME.Blocchi.Slu.Az, "colonna in acciaio " + std::to_string(c.Filo)), ++n;
        else if (c.Mater == checkdata::MatLegno)
            controlla(c.Mat_LE.Slu.Inp_Az, "colonna in legno " + std::to_string(c.Filo)), ++n;
    }
    for (const auto& c : LeggiRecordAL<checkdata::TCampata>(t.Base1)) {
        if (c.Mater == checkdata::MatAcciaio)
            controlla(c.Mat_ME.Slu.Az, "campata in acciaio " + std::to_string(c.Ni)), ++n;
        else if (c.Mater == checkdata::MatLegno)
            controlla(c.Mat_LE.Slu.Inp_Az, "campata in legno " + std::to_string(c.Ni)), ++n;
    }
    EXPECT_EQ(n, 4);
}

TEST(AcciaioLegnoEsempio, UnoEQuattroThreadStessiFile)
{
    auto& t = EsempioAL();
    ASSERT_TRUE(t.E->Riuscito);
    const std::string base4 = CopiaCartellaAL(fs::path(t.E->Base).parent_path(), "acciaio_legno_quattro");
    TMotoreVerifiche mv(t.E->Modello, base4, base4 + ".calcolazione");
    mv.NumThread = 4;
    TGiornaleVerifiche g;
    mv.Giornale = &g;
    mv.Esegui(false);
    EXPECT_EQ(g.Testo(), t.Giornale);
    EXPECT_TRUE(LeggiCartellaAL(fs::path(base4).parent_path()) == LeggiCartellaAL(fs::path(t.Base1).parent_path()));
}

// A profile the catalogue does not know, a timber section that is no
// rectangle and a steel without strength fail their element with an Italian
// message naming the cause; the model is put back afterwards. (The model
// itself refuses a section of zero width.)
TEST(AcciaioLegnoEsempio, ProfiloSconosciutoESezioneNulla)
{
    auto& t = EsempioAL();
    ASSERT_TRUE(t.E->Riuscito);
    auto& m = t.E->Modello;
    const auto colGen = LeggiRecordAL<checkdata::TColonna>(t.E->Base);
    checkdata::ImpostaNomeFileTmp(t.Base1);
    TRisorseVerifica r(m, t.Base1 + ".calcolazione", 0, TTipoFaseVerifica::FaseVerColonne);
    const auto reg = TRegistroVerificatori::Predefinito();
    struct Caso {
        int tipo;
        std::function<void(vantor2::TSezione&)> guasta;
        std::string messaggio;
    };
    const Caso casi[] = {
        {t.TipoHE, [](vantor2::TSezione& s) { s.Nome = "HE 999 X"; }, "non è nel catalogo dei profili a I e H"},
        {t.TipoColLegno, [](vantor2::TSezione& s) { s.Forma = 'C'; }, "non è una sezione rettangolare valida"},
        {t.TipoHE, [](vantor2::TSezione& s) { s.NumMateriale = 2; }, "tensione di snervamento fy non assegnata"},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.messaggio);
        const vantor2::TSezione buona = m.EditorTipologie.Tipologia(c.tipo);
        auto guasta = buona;
        c.guasta(guasta);
        m.ModificaTipologia(c.tipo, guasta);
        bool trovata = false;
        for (const auto& g : colGen) {
            if (g.Tipologia != c.tipo)
                continue;
            trovata = true;
            auto col = std::make_unique<checkdata::TColonna>(g);
            const auto e = VerificaColonna(*col, r, reg);
            EXPECT_EQ(e.Esito, TEsitoElemento::Fallito);
            EXPECT_EQ(col->EsitoVerifica, checkdata::EV_KO);
            EXPECT_NE(e.Messaggio.find(c.messaggio), std::string::npos) << e.Messaggio;
        }
        m.ModificaTipologia(c.tipo, buona);
        EXPECT_TRUE(trovata);
    }
}

// A seismic condition enters with both signs: G + Ex + 0.3 Ey gives four
// combinations; a list that would pass the check's 300 stops with an error.
TEST(AcciaioLegno, CombinazioniSismicheConIDueSegni)
{
    std::vector<checkdata::TAzioneBase> az(3);
    az[1].Sismica = az[2].Sismica = true;
    checkdata::TCombinazioneAsta g, e;
    g.Coeff[0] = 1.3f;
    e.Coeff[0] = 1.0f, e.Coeff[1] = 1.0f, e.Coeff[2] = 0.3f;
    std::vector<checkdata::TCombinazioneAsta> c{g, e};
    CombinazioniSismicheConSegni(az, c);
    const std::array<float, 3> attesi[] = {{1.3f, 0, 0}, {1, 1, 0.3f}, {1, -1, 0.3f}, {1, 1, -0.3f}, {1, -1, -0.3f}};
    ASSERT_EQ(c.size(), std::size(attesi));
    for (std::size_t k = 0; k < c.size(); ++k) {
        EXPECT_EQ(c[k].Numero, int(k) + 1);
        for (std::size_t a = 0; a < 3; ++a)
            EXPECT_FLOAT_EQ(c[k].Coeff[a], attesi[k][a]) << k << " " << a;
    }
    std::vector<checkdata::TCombinazioneAsta> molte(76, e);
    EXPECT_THROW(CombinazioniSismicheConSegni(az, molte), vantor::EMovra);
    std::vector<checkdata::TCombinazioneAsta> giuste(75, e);
    CombinazioniSismicheConSegni(az, giuste);
    EXPECT_EQ(giuste.size(), 300u);
}

// Response-curve conditions (their forces the magnitudes of the modal
// combination) take no sign: G + Ex + 0.3 Ey with Ex and Ey by modes and the
// accidental torsion T as an equivalent static condition gives, for each
// sign of T, the eight corners of the box of Ex and Ey: the two senses
// first, then the other six; the modal terms at their coefficients'
// magnitude. A combination without seismic terms stays as it was.
TEST(AcciaioLegno, CombinazioniSismicheAgliAngoliDellaScatola)
{
    std::vector<checkdata::TAzioneBase> az(4);
    az[1].Sismica = az[2].Sismica = az[3].Sismica = true;
    const std::vector<bool> modali{false, true, true, false};
    checkdata::TCombinazioneAsta g, e;
    g.Coeff[0] = 1.3f;
    e.Coeff[0] = 1.0f, e.Coeff[1] = 1.0f, e.Coeff[2] = -0.3f, e.Coeff[3] = 1.0f;
    std::vector<checkdata::TCombinazioneAsta> c{g, e};
    CombinazioniSismicheConSegni(az, c, modali);
    ASSERT_EQ(c.size(), 17u);
    EXPECT_EQ(c[0].Angolo, 0);
    EXPECT_EQ(c[0].Moduli, 0u);
    EXPECT_FLOAT_EQ(c[0].Coeff[0], 1.3f);
    const uint8_t angoli[] = {8, 1, 2, 3, 4, 5, 6, 7};
    for (std::size_t k = 1; k < c.size(); ++k) {
        SCOPED_TRACE(k);
        EXPECT_EQ(c[k].Numero, int(k) + 1);
        EXPECT_EQ(c[k].Angolo, angoli[(k - 1) % 8]);
        EXPECT_EQ(c[k].Moduli, 0b0110u);
        EXPECT_FLOAT_EQ(c[k].Coeff[0], 1.0f);
        EXPECT_FLOAT_EQ(c[k].Coeff[1], 1.0f);
        EXPECT_FLOAT_EQ(c[k].Coeff[2], 0.3f);
        EXPECT_FLOAT_EQ(c[k].Coeff[3], k <= 8 ? 1.0f : -1.0f);
        // The record keeps the corner.
        const auto r = checkdata::TCombinazioneAsta::DaImmagine(c[k].Immagine());
        EXPECT_EQ(r.Angolo, c[k].Angolo);
        EXPECT_EQ(r.Moduli, c[k].Moduli);
    }
    // 18 such combinations fit the check's 300 (288 entries), 19 do not.
    std::vector<checkdata::TCombinazioneAsta> molte(19, e);
    EXPECT_THROW(CombinazioniSismicheConSegni(az, molte, modali), vantor::EMovra);
    std::vector<checkdata::TCombinazioneAsta> giuste(18, e);
    CombinazioniSismicheConSegni(az, giuste, modali);
    EXPECT_EQ(giuste.size(), 288u);
}

// HE 200 B, S275, l0 = 4 m, uniform forces, G + Ex + 0.3 Ey with Ex and Ey
// by modes (riferimenti/acciaio_angoli_sismici.py, NTC 2018 §4.2.4.1.3.3
// eq. 4.2.38 with §7.3.5): S N -450 kN, My 15, Mz 4 kNm; |E| = |Ex| +
// 0.3 |Ey| = 200 kN, 25 and 8 kNm. With the seismic terms' signs alone the
// check met the senses S + |E| (0.6604) and S - |E| (0.6896, the largest of
// the four sign choices) and passed; the corner of the most compression with
// both moments at S + |E| fails it at 1.0234, the eighth combination. The
// shears and the torsion take their larger magnitude at every corner.
TEST(AcciaioLegno, ColonnaSismicaAdOgniAngoloDellaScatola)
{
    // N, Vy, Vz (daN), My, Mz, Mt (daNm) of G, Ex and Ey.
    const std::array<std::array<float, 6>, 3> forze{{{-45000, -300, 500, 1500, 400, 10},
                                                     {17000, 200, 800, 1900, 200, 5},
                                                     {10000, 1000, 100, 2000, 2000, 20}}};
    std::vector<checkdata::TAzioneBase> az(3);
    for (std::size_t a = 0; a < 3; ++a)
        az[a].Numero = int16_t(a + 1), az[a].Durata = 2;
    az[1].Sismica = az[2].Sismica = true;
    checkdata::TCombinazioneAsta e;
    e.Tipo = 6;
    e.Coeff[0] = 1.0f, e.Coeff[1] = 1.0f, e.Coeff[2] = 0.3f;
    // `primi`: the first entries alone, when not 0.
    auto membro = [&](const std::vector<bool>& modali, std::size_t& n, std::size_t primi = 0) {
        TMembroAL in = MembroAL(4000, {forze[0], forze[0], forze[0]});
        for (auto& st : in.a.StatiSez)
            for (std::size_t a = 0; a < 3; ++a)
                for (std::size_t k = 0; k < 6; ++k)
                    st.Set<float>(a * 44 + 4 * k, forze[a][k]);
        for (std::size_t a = 0; a < 3; ++a) {
            const auto img = az[a].Immagine();
            std::copy(img.data(), img.data() + img.Dimensione, in.a.AzBase.data() + a * img.Dimensione);
        }
        std::vector<checkdata::TCombinazioneAsta> c{e};
        CombinazioniSismicheConSegni(az, c, modali);
        n = c.size();
        if (primi > 0)
            c.resize(primi);
        in.a.Comb.Azzera();
        for (std::size_t k = 0; k < c.size(); ++k) {
            const auto img = c[k].Immagine();
            std::copy(img.data(), img.data() + img.Dimensione, in.a.Comb.data() + k * img.Dimensione);
        }
        return in;
    };
    using O = quarnet::TPontar_OffsetOutput;
    std::size_t n = 0;
    // Before: every sign of Ex and Ey, no corner.
    const auto prima = AcciaioS275(membro({}, n), "HE 200 B", 2, false);
    EXPECT_EQ(n, 4u);
    EXPECT_NEAR(prima.RapportoStabilita(), 0.6896, 0.005 * 0.6896);
    EXPECT_TRUE(prima.Superata());
    // The box's corners.
    const auto in = membro({false, true, true}, n);
    ASSERT_EQ(n, 8u);
    const auto o = AcciaioS275(in, "HE 200 B", 2, false);
    EXPECT_NEAR(o.RapportoStabilita(), 1.0234, 0.005 * 1.0234);
    // The member's stability takes each section's moments at their worst
    // sense (StabilitaColonnaOgniSezioneAlSuoAngolo): every entry with the
    // most compression gives the governing figure, the first of them (S -
    // |E|, entry 2) is named.
    EXPECT_EQ(o.Get<int16_t>(O::CombStabilita), 2);
    EXPECT_EQ(o.CodiceErrore(), quarnet::PontarStabilita);
    EXPECT_FALSE(o.Superata());
    // Its first entry alone, the sense S + |E|.
    EXPECT_NEAR(AcciaioS275(membro({false, true, true}, n, 1), "HE 200 B", 2, false).RapportoStabilita(), 0.6604,
                0.005 * 0.6604);
    // The forces of every corner: N, My, Mz at S - |E| or S + |E| as the
    // mask says (bit 0 N, 1 My, 2 Mz), Vy -800, Vz 1330 daN and Mt 21 daNm
    // (S + sign(S) |E|) throughout.
    quarnet::TPontar_BClasse cl(1);
    CaricaMembroAL(cl, in);
    // The member input reads the corner and its terms back from the record
    // and writes them out again as they were.
    EXPECT_EQ(cl.Combinazioni()[7].Angolo, 7);
    EXPECT_EQ(cl.Combinazioni()[7].Moduli, 0b110u);
    quarnet::TQORVA_Azioni uscita;
    cl.GetCombCarico(uscita);
    EXPECT_TRUE(std::equal(uscita.Comb.data(), uscita.Comb.data() + uscita.Comb.Dimensione, in.a.Comb.data()));
    const float N[2] = {-65000, -25000}, My[2] = {-1000, 4000}, Mz[2] = {-400, 1200};
    const int maschere[] = {7, 0, 1, 2, 3, 4, 5, 6};
    for (int c = 0; c < 8; ++c)
        for (int j = 0; j < cl.NumSezioni(); ++j) {
            SCOPED_TRACE(testing::Message() << "combinazione " << c + 1 << " sezione " << j);
            const auto s = cl.SollecitazioneComb(j, c);
            const int m = maschere[c];
            EXPECT_NEAR(s.N(), N[m & 1], 0.05);
            EXPECT_NEAR(s.My(), My[(m >> 1) & 1], 0.01);
            EXPECT_NEAR(s.Mz(), Mz[(m >> 2) & 1], 0.01);
            EXPECT_NEAR(s.Vy(), -800, 0.01);
            EXPECT_NEAR(s.Vz(), 1330, 0.01);
            EXPECT_NEAR(s.Mt(), 21, 1e-3);
        }
}

// The member's stability reads each section at its own worst sense: G + Ex
// (Ex by modes, its magnitudes alone) on an HE 200 B column of 4 m whose
// static moment runs +30 / 0 / -30 kNm from head to foot and whose modal
// moment is 40 / 0 / 40 kNm. The head's worst is S + |E| (70), the foot's
// S - |E| (-70): held to one sense along the member, the equivalent moment
// is 0.75 x 70 = 52.5 kNm and the column passes at 0.9717; each section at
// its own, 1.3 x 46.67 = 60.67 kNm and it fails at 1.0269
// (riferimenti/acciaio_angoli_per_sezione.py, NTC 2018 §4.2.4.1.3.3,
// C4.2.4.1.3.3, §7.3.5). The sections' resistance still reads the corners
// as written.
TEST(AcciaioLegno, StabilitaColonnaOgniSezioneAlSuoAngolo)
{
    // N, Vy, Vz (daN), My, Mz, Mt (daNm) of G and Ex at head, middle, foot.
    const std::array<std::array<std::array<float, 6>, 3>, 2> forze{{
        {{{-45000, 0, 0, 3000, 400, 0}, {-45000, 0, 0, 0, 400, 0}, {-45000, 0, 0, -3000, 400, 0}}},
        {{{15000, 0, 0, 4000, 200, 0}, {15000, 0, 0, 0, 200, 0}, {15000, 0, 0, 4000, 200, 0}}},
    }};
    std::vector<checkdata::TAzioneBase> az(2);
    for (std::size_t a = 0; a < 2; ++a)
        az[a].Numero = int16_t(a + 1), az[a].Durata = 2;
    az[1].Sismica = true;
    checkdata::TCombinazioneAsta e;
    e.Tipo = 6;
    e.Coeff[0] = e.Coeff[1] = 1.0f;
    std::vector<checkdata::TCombinazioneAsta> c{e};
    CombinazioniSismicheConSegni(az, c, {false, true});
    ASSERT_EQ(c.size(), 8u);
    TMembroAL in = MembroAL(4000, {forze[0][0], forze[0][1], forze[0][2]});
    for (std::size_t j = 0; j < 3; ++j)
        for (std::size_t a = 0; a < 2; ++a)
            for (std::size_t k = 0; k < 6; ++k)
                in.a.StatiSez[j].Set<float>(a * 44 + 4 * k, forze[a][j][k]);
    for (std::size_t a = 0; a < 2; ++a) {
        const auto img = az[a].Immagine();
        std::copy(img.data(), img.data() + img.Dimensione, in.a.AzBase.data() + a * img.Dimensione);
    }
    in.a.Comb.Azzera();
    for (std::size_t k = 0; k < c.size(); ++k) {
        const auto img = c[k].Immagine();
        std::copy(img.data(), img.data() + img.Dimensione, in.a.Comb.data() + k * img.Dimensione);
    }
    using O = quarnet::TPontar_OffsetOutput;
    const auto o = AcciaioS275(in, "HE 200 B", 2, false);
    EXPECT_NEAR(o.RapportoStabilita(), 1.0269, 0.005 * 1.0269);
    EXPECT_EQ(o.CodiceErrore(), quarnet::PontarStabilita);
    EXPECT_FALSE(o.Superata());
    // The first entry with the most compression, S - |E| (its moments are
    // the sections' own worst for the member).
    EXPECT_EQ(o.Get<int16_t>(O::CombStabilita), 2);
    EXPECT_LT(o.RapportoResistenza(), 1.0f);
    // The two senses of each section, and the corners' forces as before:
    // the head's moment at S + |E| in the first entry, the foot's at
    // S - |E| in the second.
    quarnet::TPontar_BClasse cl(1);
    CaricaMembroAL(cl, in);
    const auto testa = cl.SensiScatola(0, 0), piede = cl.SensiScatola(2, 0);
    EXPECT_NEAR(testa[0].My(), -1000, 0.01);
    EXPECT_NEAR(testa[1].My(), 7000, 0.01);
    EXPECT_NEAR(piede[0].My(), -7000, 0.01);
    EXPECT_NEAR(piede[1].My(), 1000, 0.01);
    EXPECT_NEAR(testa[0].N(), -60000, 0.05);
    EXPECT_NEAR(cl.SollecitazioneComb(0, 0).My(), 7000, 0.01);
    EXPECT_NEAR(cl.SollecitazioneComb(2, 0).My(), 1000, 0.01);
    EXPECT_NEAR(cl.SollecitazioneComb(2, 1).My(), -7000, 0.01);
    // A combination as written: its forces twice.
    TMembroAL statico = MembroAL(4000, {forze[0][0], forze[0][1], forze[0][2]});
    quarnet::TPontar_BClasse cs(1);
    CaricaMembroAL(cs, statico);
    const auto s = cs.SensiScatola(0, 0);
    EXPECT_EQ(s[0].v, s[1].v);
    EXPECT_NEAR(s[0].My(), 3000, 0.01);
}

// A beam of 600 cm in two members, simply supported, with a point load P at
// its middle node: δ = P L³ / (48 E I) = 0.048 cm below the chord
// (riferimenti/acciaio_legno.py) in the first condition, half of it in the
// second, whichever way the second member runs.
TEST(AcciaioLegno, FrecciaDellaCampataDallaCordaDegliEstremi)
{
    using namespace corlin::prova;
    struct Caso {
        bool invertita;  // the second member runs from the end to the middle
    };
    for (const Caso c : {Caso{false}, Caso{true}}) {
        SCOPED_TRACE(c.invertita);
        auto sef = Vuoto(2, false);
        sef.Azioni[1].Tipo = 1;
        const int n1 = Nodo(sef, 0, 0, 0), n2 = Nodo(sef, 300, 0, 0), n3 = Nodo(sef, 600, 0, 0);
        sef.Nodi[std::size_t(n1)].Vincoli = {1, 1, 1, 1, 0, 1};
        sef.Nodi[std::size_t(n3)].Vincoli = {0, 1, 1, 1, 0, 1};
        sef.Nodi[std::size_t(n2)].Vincoli = {0, 1, 0, 1, 0, 1};
        Asta(sef, n1, n2);
        c.invertita ? Asta(sef, n3, n2) : Asta(sef, n2, n3);
        sef.Nodi[std::size_t(n2)].Forze[1].Z = -1000;
        sef.Nodi[std::size_t(n2)].Forze[2].Z = -500;
        corlin::TDatiCalcoloSEF calc;
        calc.setNomeFileCalcolo(FileProva(c.invertita ? "freccia_campata_inv.calc" : "freccia_campata.calc"));
        ASSERT_TRUE(calc.AvviaSalvaCalcolo(sef, nullptr, {}, nullptr, false, nullptr, nullptr));
        checkdata::TElemsAsteVerif el;
        el.Num = 2;
        el.IdGlob = {1, 2};
        el.NSez = {0, 0};
        el.LuciSef = {300, 300};
        el.IndSef = {1, 2};
        el.AstaNonInv = {1, uint8_t(c.invertita ? 0 : 1)};
        std::vector<checkdata::TAzioneBase> az(2);
        const auto f = FrecceRelativeCampata(calc, el, az);
        const double d = 1000.0 * 600 * 600 * 600 / (48 * E * Iforte);
        ASSERT_NEAR(d, 0.048, 1e-9);
        EXPECT_NEAR(f[0], -100 * d, 1e-3);
        EXPECT_NEAR(f[1], -50 * d, 1e-3);
        EXPECT_EQ(f[2], 0.0f);
        // A seismic condition has no deflection of its own in the check.
        az[1].Sismica = true;
        EXPECT_EQ(FrecceRelativeCampata(calc, el, az)[1], 0.0f);
    }
}

// A section of zero size never passes: the steel check reports missing
// data, the timber check is not completed.
TEST(AcciaioLegno, SezioneNullaNonPassa)
{
    const std::array<float, 6> f{-1000, 0, 0, 100, 0, 0};
    const auto in = MembroAL(3000, {f, f});
    quarnet::TPontar_BClasse c(1);
    c.SetMatSteel({"S275", 275, 430, 210000, 1.05});
    c.SetSezOmbrik(quarnet::TSezOmbrik{});
    c.SetFunzElem(2);
    CaricaMembroAL(c, in);
    c.DelmorALL(true);
    EXPECT_EQ(c.GetOutput().CodiceErrore(), quarnet::PontarDatiMancanti);
    EXPECT_FALSE(c.GetOutput().Superata());
    for (auto [b, h] : {std::pair{0.0, 200.0}, {120.0, 0.0}}) {
        const auto r = LegnoAL(in, true, b, h, 2);
        EXPECT_FALSE(r.Completata());
        EXPECT_EQ(r.Esito(), 25);
        checkdata::TCampata_MatAcciaioCarp acc;
        checkdata::TCampata_MatLegno leg;
        leg.Slu.Eseguita = true;
        leg.Slu.Risultati = r;
        EXPECT_FALSE(checkdata::EsitoVerificheLegno(leg));
        TGiornaleVerifiche g;
        VisualizzaErroriAcciaioLegno(checkdata::MatLegno, acc, leg, g);
        EXPECT_NE(g.Testo().find("dati della sezione o del materiale mancanti"), std::string::npos) << g.Testo();
    }
}

// The log of a failed steel or timber element says which check failed.
TEST(AcciaioLegno, GiornaleDiUnElementoFallito)
{
    checkdata::TCampata_MatAcciaioCarp acc;
    checkdata::TCampata_MatLegno leg;
    acc.Slu.Eseguita = true;
    acc.Slu.Output.Set<uint8_t>(quarnet::TPontar_Output::OffCodiceErrore, quarnet::PontarStabilita);
    acc.Slu.Output.SetNumVerificheFallite(1);
    TGiornaleVerifiche g;
    VisualizzaErroriAcciaioLegno(checkdata::MatAcciaio, acc, leg, g);
    EXPECT_NE(g.Testo().find("Verifica di stabilità dell'asta non soddisfatta"), std::string::npos) << g.Testo();
    leg.Sld.Eseguita = true;
    leg.Sld.Risultati.SetCompletata(true);
    leg.Sld.Risultati.SetEsito(5);
    TGiornaleVerifiche h;
    VisualizzaErroriAcciaioLegno(checkdata::MatLegno, acc, leg, h);
    EXPECT_NE(h.Testo().find("Elemento non verificato per taglio"), std::string::npos) << h.Testo();
}

// ---------------------------------------------------------------------------
// The steps of a seismic assessment.

namespace {

// A member at multiplier λ: the forces G + λ E at each section, checked by
// the steel engine; its outcome and governing ratio as the step reads them.
TEsitoMoltiplicatoreAsta EsitoAcciaioPGA(const std::vector<std::array<float, 6>>& g,
                                         const std::vector<std::array<float, 6>>& e, double lamda, double lunghezza,
                                         const std::string& profilo, int funzione)
{
    std::vector<std::array<float, 6>> f = g;
    for (std::size_t j = 0; j < f.size(); ++j)
        for (std::size_t k = 0; k < 6; ++k)
            f[j][k] = static_cast<float>(g[j][k] + lamda * e[j][k]);
    const auto o = AcciaioS275(MembroAL(lunghezza, f), profilo, funzione, false);
    return {o.Superata(), std::max(o.RapportoResistenza(), o.RapportoStabilita())};
}

} // namespace

// An HE 200 B column (l0 4 m, uniform NG 400 kN + λ 120 kN, MG 10 kNm + λ
// 45 kNm) and an IPE 300 beam (6 m, end moment 40 + λ 120 kNm linear to 0,
// shear 30 + λ 35 kN) of an existing frame: the ratio at the step that
// held and at the one that failed, the capacity multiplier on the chord
// between them and its PGA at ag 0.20 g, F0 2.45, soil B, T1
// (riferimenti/acciaio_capacita_pga.py).
TEST(AcciaioLegno, CapacitaPGAColonnaHEETraveIPE)
{
    struct Caso {
        const char* profilo;
        int funzione;
        double lunghezza;
        std::vector<std::array<float, 6>> g, e;
        double l0, l1, r0, r1, lamda, pga;
    };
    const std::array<float, 6> nG{-40000, 0, 0, 1000, 0, 0}, nE{-12000, 0, 0, 4500, 0, 0};
    const Caso casi[] = {
        {"HE 200 B", 2, 4000, {nG, nG, nG}, {nE, nE, nE}, 1.4, 1.5, 0.9917, 1.0329, 1.4202, 0.3408},
        {"IPE 300", 1, 6000,
         {{0, 0, 3000, 4000, 0, 0}, {0, 0, 3000, 2000, 0, 0}, {0, 0, 3000, 0, 0, 0}},
         {{0, 0, 3500, 12000, 0, 0}, {0, 0, 3500, 6000, 0, 0}, {0, 0, 3500, 0, 0, 0}},
         1.0, 1.1, 0.9722, 1.0451, 1.0382, 0.2492},
    };
    nubrel::TInputMovra m;
    m.ModificaDatiGenerali([](nubrel::TStrutturaDatiGenerali& d) {
        d.Sito.CategoriaSuolo = 2;
        d.Sito.CategoriaTopografica = 1;
        d.Sito.St = 0;
        d.Sito.Pericolosita[3].ag = 0.20f;
        d.Sito.Pericolosita[3].F0 = 2.45f;
        d.Sito.Pericolosita[3].TcStar = 0.30f;
    });
    for (const auto& c : casi) {
        SCOPED_TRACE(c.profilo);
        const auto esito = [&](double l) { return EsitoAcciaioPGA(c.g, c.e, l, c.lunghezza, c.profilo, c.funzione); };
        const auto e0 = esito(c.l0), e1 = esito(c.l1);
        EXPECT_TRUE(e0.Superata);
        EXPECT_FALSE(e1.Superata);
        EXPECT_NEAR(e0.Rapporto, c.r0, 0.003 * c.r0);
        EXPECT_NEAR(e1.Rapporto, c.r1, 0.003 * c.r1);
        // The step that failed is the run's: the check goes down one step.
        int chiamate = 0;
        const double lamda = MoltiplicatoreCapacitaAsta(c.l1, 0.1, e1, [&](double l) {
            ++chiamate;
            EXPECT_NEAR(l, c.l0, 1e-12);
            return esito(l);
        });
        EXPECT_EQ(chiamate, 1);
        EXPECT_NEAR(lamda, c.lamda, 0.003);
        EXPECT_GT(lamda, c.l0);
        EXPECT_LT(lamda, c.l1);
        EXPECT_NEAR(PGAMoltiplicatoreStatoLimite(m, corlin::TV_SLV, lamda), c.pga, 0.003 * c.pga);
    }
}

// The capacity multiplier of a failed member from its outcomes on the steps
// below, by table: the chord between the held and the failed step; several
// steps down when the one below failed too; 0 when it fails with no seismic
// action; the held step when the failure has no ratio over 1 (a class 4
// section, a slenderness limit); the multiplier itself when it held.
TEST(AcciaioLegno, MoltiplicatoreDiCapacitaDaiPassiSotto)
{
    struct Caso {
        const char* nome;
        double lamda;
        TEsitoMoltiplicatoreAsta aLamda;
        std::function<TEsitoMoltiplicatoreAsta(double)> esito;
        double atteso;
        int chiamate;
    };
    const auto lineare = [](double r0, double pendenza) {
        return [=](double l) {
            const double r = r0 + pendenza * l;
            return TEsitoMoltiplicatoreAsta{r <= 1, r};
        };
    };
    const Caso casi[] = {
        {"corda", 0.5, {false, 1.05}, lineare(0.55, 1.0), 0.45, 1},
        {"tre passi sotto", 0.5, {false, 1.45}, lineare(0.95, 1.0), 0.05, 5},
        {"fallisce senza sisma", 0.3, {false, 1.2}, lineare(1.1, 0.3), 0.0, 3},
        {"senza rapporto", 0.7, {false, 0.8}, [](double l) { return TEsitoMoltiplicatoreAsta{l < 0.55, 0.5 + l / 2}; },
         0.5, 2},
        {"tenuta", 0.7, {true, 0.9}, lineare(0.2, 1.0), 0.7, 0},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.nome);
        int n = 0;
        const double l = MoltiplicatoreCapacitaAsta(c.lamda, 0.1, c.aLamda, [&](double x) {
            ++n;
            return c.esito(x);
        });
        EXPECT_NEAR(l, c.atteso, 1e-9);
        EXPECT_EQ(n, c.chiamate);
    }
    EXPECT_THROW(MoltiplicatoreCapacitaAsta(0.5, 0, {false, 2}, lineare(0, 1)), vantor::ERangeError);
    EXPECT_THROW(MoltiplicatoreCapacitaAsta(-0.1, 0.1, {false, 2}, lineare(0, 1)), vantor::ERangeError);
}

// The kinds a failed member counts at a step: bending for resistance,
// stability, class 4 and slenderness; shear for a shear ratio over 1; a
// failure naming neither still counts as bending; nothing for a member that
// held.
TEST(AcciaioLegno, TipiDiFallimentoNellaValutazione)
{
    using O = quarnet::TPontar_OffsetOutput;
    struct Caso {
        float res, taglio, stab;
        uint8_t codice;
        int32_t fallite;
        uint8_t tipi;
    };
    const Caso acciaio[] = {
        {0.5f, 0.2f, 0.9f, 0, 0, 0},  {1.2f, 0.3f, 0.9f, 2, 1, 1},  {1.1f, 1.1f, 0.5f, 3, 1, 2},
        {0.8f, 0.2f, 1.3f, 4, 1, 1},  {1.4f, 1.2f, 1.3f, 3, 2, 3},  {0.6f, 0.1f, 0.5f, 1, 1, 1},
        {0.6f, 0.1f, 0.5f, 6, 1, 1},  {0.6f, 0.1f, 0.5f, 7, 1, 1},
    };
    for (const auto& c : acciaio) {
        quarnet::TPontar_Output o;
        o.Set<float>(quarnet::TPontar_Output::OffRapportoResistenza, c.res);
        o.Set<float>(O::RapportoTaglio, c.taglio);
        o.Set<float>(quarnet::TPontar_Output::OffRapportoStabilita, c.stab);
        o.Set<uint8_t>(quarnet::TPontar_Output::OffCodiceErrore, c.codice);
        o.SetNumVerificheFallite(c.fallite);
        EXPECT_EQ(TipiFallimentoAcciaio(o), c.tipi) << int(c.codice) << " " << c.res;
    }
    using L = quarnet::TQORVA_OffsetOutput;
    struct CasoL {
        float fless, taglio, stab;
        int32_t esito;
        uint8_t tipi;
    };
    const CasoL legno[] = {{0.5f, 0.5f, 0.5f, 0, 0}, {1.1f, 0.5f, 0.5f, 26, 1}, {0.5f, 1.2f, 0.5f, 5, 2},
                           {0.5f, 0.5f, 1.3f, 8, 1}, {1.1f, 1.2f, 0.5f, 26, 3}, {0.5f, 0.5f, 0.5f, 25, 1}};
    for (const auto& c : legno) {
        quarnet::TQORVA_Result_Verifiche o;
        o.SetCompletata(true);
        o.Set<float>(L::RapportoFlessione, c.fless);
        o.Set<float>(L::RapportoTaglio, c.taglio);
        o.Set<float>(L::RapportoStabilita, c.stab);
        o.SetEsito(c.esito);
        EXPECT_EQ(TipiFallimentoLegno(o), c.tipi) << c.esito;
    }
}

// The step's multiplier scales the seismic terms alone, in every corner; the
// first step keeps the combinations with a seismic term when there are any.
TEST(AcciaioLegno, CombinazioniDelPassoDiValutazione)
{
    std::vector<checkdata::TAzioneBase> az(3);
    az[1].Sismica = true;
    checkdata::TCombinazioneAsta statica, sismica;
    statica.Coeff[0] = 1.3f, statica.Coeff[2] = 1.5f;
    sismica.Coeff[0] = 1.0f, sismica.Coeff[1] = -1.0f, sismica.Coeff[2] = 0.3f;
    std::vector<checkdata::TCombinazioneAsta> c{statica, sismica};
    ScalaCombinazioniSismicheAsta(az, c, 0.4);
    EXPECT_FLOAT_EQ(c[0].Coeff[0], 1.3f);
    EXPECT_FLOAT_EQ(c[0].Coeff[2], 1.5f);
    EXPECT_FLOAT_EQ(c[1].Coeff[0], 1.0f);
    EXPECT_FLOAT_EQ(c[1].Coeff[1], -0.4f);
    EXPECT_FLOAT_EQ(c[1].Coeff[2], 0.3f);
    EXPECT_THROW(ScalaCombinazioniSismicheAsta(az, c, -1), vantor::ERangeError);
    SoloCombinazioniSismicheAsta(az, c);
    ASSERT_EQ(c.size(), 1u);
    EXPECT_FLOAT_EQ(c[0].Coeff[1], -0.4f);
    std::vector<checkdata::TCombinazioneAsta> soloStatiche{statica, statica};
    SoloCombinazioniSismicheAsta(az, soloStatiche);
    EXPECT_EQ(soloStatiche.size(), 2u);
}

namespace {

// The S275 steel and the GL24h timber of the framed example as materials 1
// of a model under `intervento`, from tests (fym 3000 and fm 320 daN/cm² at
// `FC`, or fm 0: the strengths entered are already fm/FC) when `esistente`;
// an HE 200 B type of the steel and a 16 x 40 type of the timber.
struct TModelloEsistenteAL {
    nubrel::TInputMovra m;
    int HE = 0, GL = 0;
};
std::unique_ptr<TModelloEsistenteAL> ModelloEsistenteAL(nubrel::TTipoCalcoloIndicatore intervento, bool esistente,
                                                         float FC, float fym, float fm,
                                                         vantor::TNormativa norma = vantor::TNormativa::DM2018)
{
    auto r = std::make_unique<TModelloEsistenteAL>();
    auto& m = r->m;
    m.ModificaDatiGenerali([&](nubrel::TStrutturaDatiGenerali& d) {
        d.Codici.TipoIntervento = intervento;
        d.Codici.Normativa = norma;
    });
    m.ModificaMateriali([&](vantor2::TEditorMaterialiDialog& e) {
        auto& s = e.Generico(vantor2::TTipoMateriale::AcciaioCarpenteria, 1);
        s.Nome = "S275", s.fk = 2750, s.fk2 = 4300, s.E = 2100000, s.G = 810000, s.Gamma = 1.05f;
        s.PesoSpecifico = 7850;
        auto& l = e.Generico(vantor2::TTipoMateriale::Legno, 1);
        l.Nome = "GL24h", l.fk = 240, l.E = 115000, l.PesoSpecifico = 420;
        e.setMaterialeEsistente(vantor2::TTipoMateriale::AcciaioCarpenteria, 1, {esistente, FC, fym});
        e.setMaterialeEsistente(vantor2::TTipoMateriale::Legno, 1, {esistente, FC, fm});
    });
    auto sezione = [](char forma, const std::string& nome, uint8_t mat, float d1, float d2, float d3, float d4) {
        vantor2::TSezione s;
        s.Forma = static_cast<uint8_t>(forma);
        s.Nome = nome;
        s.TipoMateriale = mat;
        s.NumMateriale = 1;
        s.D[1] = d1, s.D[2] = d2, s.D[3] = d3, s.D[4] = d4;
        return s;
    };
    r->HE = m.AggiungiTipologia(sezione('I', "HE 200 B", checkdata::MatAcciaio, 20, 20, 0.9f, 1.5f));
    r->GL = m.AggiungiTipologia(sezione('R', "Trave GL24h 16x40", checkdata::MatLegno, 16, 40, 0, 0));
    return r;
}

struct TCasoEsistenteAL {
    const char* nome;
    nubrel::TTipoCalcoloIndicatore intervento;
    bool esistente;
    float FC, fym, fm;
};
using nubrel::TTipoCalcoloIndicatore;
// A new design, a material not from tests, LC3, LC1, and strengths entered
// already over FC.
const TCasoEsistenteAL CasiEsistentiAL[] = {
    {"progetto", TTipoCalcoloIndicatore::Progetto, true, 1.35f, 3000, 320},
    {"non da prove", TTipoCalcoloIndicatore::Vulnerabilita, false, 1.35f, 3000, 320},
    {"LC3", TTipoCalcoloIndicatore::Vulnerabilita, true, 1.0f, 3000, 320},
    {"LC1", TTipoCalcoloIndicatore::Vulnerabilita, true, 1.35f, 3000, 320},
    {"già divise per FC", TTipoCalcoloIndicatore::Vulnerabilita, true, 1.35f, 0, 0},
};

} // namespace

// The steel and timber of an existing building as the assessment's member
// checks take them (NTC 2018 §8.5.4, Circolare 2019 C8.7): the tests' mean
// over FC with γ 1 for the ductile mechanisms (steel section resistance),
// the code's γ kept for the brittle ones (steel buckling through the
// check's γM1, every mechanism of timber); a
// new design or a material not from tests as entered. The windows' rows
// and the report's line show FC. Hand figures:
// riferimenti/acciaio_legno_esistenti_fc.py.
TEST(AcciaioLegno, MaterialiEsistentiNellaValutazione)
{
    struct Atteso {
        double fy, gM0, fmk, fvk, gM, gMF;
        bool mostrato;
    };
    const Atteso attesi[] = {
        {275.0, 1.05, 24.0, 3.5, 1.45, 0, false},
        {275.0, 1.05, 24.0, 3.5, 1.45, 0, false},
        {300.0, 1.0, 32.0, 4.6667, 1.45, 1.45, true},
        {222.2222, 1.0, 23.7037, 3.4568, 1.45, 1.45, true},
        {275.0, 1.05, 24.0, 3.5, 1.45, 1.45, true},
    };
    for (std::size_t i = 0; i < std::size(CasiEsistentiAL); ++i) {
        const auto& c = CasiEsistentiAL[i];
        const auto& a = attesi[i];
        SCOPED_TRACE(c.nome);
        const auto e = ModelloEsistenteAL(c.intervento, c.esistente, c.FC, c.fym, c.fm);
        const auto acc = AcciaioCarpenteriaValutazione(e->m, 1);
        EXPECT_NEAR(acc.fy, a.fy, 5e-4);
        EXPECT_NEAR(acc.GammaM0, a.gM0, 1e-6);
        EXPECT_GE(acc.fu, acc.fy);
        // The catalogue grade stays only while the strengths are the table's.
        EXPECT_EQ(acc.Grado, a.gM0 == 1.0 ? 0 : 32);
        const auto leg = LegnoValutazione(e->m, 1);
        EXPECT_TRUE(leg.Lamellare);
        EXPECT_NEAR(leg.Profilo.fmk, a.fmk, 5e-4);
        EXPECT_NEAR(leg.Profilo.fvk, a.fvk, 5e-4);
        // The profile keeps its proportions and its stiffness.
        EXPECT_NEAR(leg.Profilo.fc0k / leg.Profilo.fmk, 1.0, 1e-6);
        EXPECT_NEAR(leg.Profilo.ft0k / leg.Profilo.fmk, 0.8, 1e-6);
        EXPECT_FLOAT_EQ(leg.Profilo.E005, 9600.0f);
        EXPECT_FLOAT_EQ(leg.Profilo.E0mean, 11500.0f);
        EXPECT_NEAR(leg.GammaM, a.gM, 1e-6);
        EXPECT_NEAR(leg.GammaMFragile, a.gMF, 1e-6);
        // The record the check keeps holds both factors.
        const auto img = checkdata::TMaterialeLegnoVerifica::DaImmagine(leg.Immagine());
        EXPECT_EQ(img, leg);
        EXPECT_FLOAT_EQ(quarnet::TMatLegno::DaImmagine(leg.Immagine()).GammaMFragile, leg.GammaMFragile);

        // What the windows and the report show.
        for (const int tipo : {e->HE, e->GL}) {
            const bool acciaio = tipo == e->HE;
            SCOPED_TRACE(acciaio ? "acciaio" : "legno");
            const auto me = MaterialeEsistenteAsta(e->m, tipo);
            EXPECT_EQ(me.Esistente, a.mostrato);
            TRisultatiElemento r;
            r.Aggiungi(-1, "Dati");
            AggiungiMaterialeEsistenteAsta(r, me);
            const std::string testo = DescrizioneMaterialeEsistenteAsta(me);
            if (!a.mostrato) {
                EXPECT_EQ(r.Righe.size(), 1u);
                EXPECT_EQ(testo, "");
                continue;
            }
            EXPECT_EQ(me.Acciaio, acciaio);
            EXPECT_EQ(me.Nome, acciaio ? "S275" : "GL24h");
            EXPECT_NEAR(me.fDuttile, 10 * (acciaio ? a.fy : a.fmk), 5e-3);
            EXPECT_NEAR(me.GammaDuttile, acciaio ? a.gM0 : a.gM, 1e-6);
            EXPECT_NEAR(me.GammaFragile, acciaio ? 1.05 : 1.45, 1e-6);
            const int fc = r.Percorso("Dati/Materiale esistente/FC");
            ASSERT_GE(fc, 0);
            EXPECT_EQ(r.Righe[static_cast<std::size_t>(fc)].Valore, c.FC == 1.0f ? "1.00" : "1.35");
            const char* riga = acciaio ? "Dati/Materiale esistente/γM1 stabilità"
                                       : "Dati/Materiale esistente/γM taglio e stabilità";
            ASSERT_GE(r.Percorso(riga), 0);
            EXPECT_EQ(r.Righe[static_cast<std::size_t>(r.Percorso(riga))].Valore, acciaio ? "1.05" : "1.45");
            EXPECT_NE(testo.find(c.FC == 1.0f ? "FC = 1.00" : "FC = 1.35"), std::string::npos) << testo;
        }
    }
}

// An HE 200 B column (4 m, N 600 kN, My 50 kNm) and a GL24h beam 160 x 400
// (5 m, M 30 kNm linear to 0, V 40 kN, medium term) of a new design and of
// an existing building at FC 1.00 and 1.35 (fym 300, fm 32 N/mm²): the
// steel's resistance at fym/FC with γM0 1, its buckling with γM1 1.05; the
// timber's bending at fm/FC with γM 1.45 (brittle; no lateral buckling:
// kcrit 1, the stability line is the bending one), its shear too
// (riferimenti/acciaio_legno_esistenti_fc.py).
TEST(AcciaioLegno, ColonnaHETraveGLEsistentiConFC)
{
    struct Caso {
        const TCasoEsistenteAL& caso;
        double NbRd, stab, res, fmd, fless, taglio;
    };
    const Caso casi[] = {{CasiEsistentiAL[0], 1214.46, 0.8597, 0.5561, 13.7897, 0.5099, 0.7246},
                         {CasiEsistentiAL[2], 1270.18, 0.8147, 0.4855, 18.3857, 0.3824, 0.5435},
                         {CasiEsistentiAL[3], 1075.78, 0.9898, 0.6554, 13.6191, 0.5163, 0.7337}};
    for (const auto& k : casi) {
        const auto& c = k.caso;
        SCOPED_TRACE(c.nome);
        const auto e = ModelloEsistenteAL(c.intervento, c.esistente, c.FC, c.fym, c.fm);
        const auto a = AcciaioCarpenteriaValutazione(e->m, 1);
        const std::array<float, 6> f{-60000, 0, 0, 5000, 0, 0};
        const auto o = AcciaioMateriale(MembroAL(4000, {f, f, f}), "HE 200 B", 2, false,
                                        {a.Nome, a.fy, a.fu, a.E, checkdata::FattoreSicurezzaAcciaio(a.GammaM0)});
        using OA = quarnet::TPontar_OffsetOutput;
        EXPECT_EQ(o.ClasseSezione(), 1);
        EXPECT_NEAR(o.Get<float>(OA::NbRd) / 1e3, k.NbRd, 0.005 * k.NbRd);
        EXPECT_NEAR(o.RapportoStabilita(), k.stab, 0.003 * k.stab);
        EXPECT_NEAR(o.RapportoResistenza(), k.res, 0.003 * k.res);
        EXPECT_TRUE(o.Superata());

        const auto l = LegnoValutazione(e->m, 1);
        const auto r = LegnoImmagineAL(MembroAL(5000, {{0, 0, 4000, 3000, 0, 0},
                                                       {0, 0, 4000, 1500, 0, 0},
                                                       {0, 0, 4000, 0, 0, 0}}),
                                       l.Immagine(), 160, 400, 1);
        using OL = quarnet::TQORVA_OffsetOutput;
        EXPECT_FLOAT_EQ(FAL(r, OL::Kcrit), 1.0f);
        EXPECT_NEAR(FAL(r, OL::FmD), k.fmd, 5e-3);
        EXPECT_NEAR(FAL(r, OL::RapportoFlessione), k.fless, 5e-4);
        EXPECT_NEAR(FAL(r, OL::RapportoStabilita), k.fless, 5e-4);
        EXPECT_NEAR(FAL(r, OL::RapportoTaglio), k.taglio, 5e-4);
        EXPECT_TRUE(r.Superata());
    }
}

// The same GL24h beam under the Italian code and under Eurocode 5: the
// tests' mean over FC takes in bending and shear the factor a new member
// takes under the chosen code (1.45 and 1.25); a new design and strengths
// entered already over FC take that factor too
// (riferimenti/legno_esistente_gamma_norme.py).
TEST(AcciaioLegno, LegnoEsistenteUnaRegolaSottoOgniNorma)
{
    struct Caso {
        const char* nome;
        vantor::TNormativa norma;
        const TCasoEsistenteAL& caso;
        double gM, gMF, fmd, fless, taglio;
    };
    const auto ntc = vantor::TNormativa::DM2018, ec = vantor::TNormativa::Eurocodici;
    const Caso casi[] = {{"NTC progetto", ntc, CasiEsistentiAL[0], 1.45, 0, 13.7897, 0.5099, 0.7246},
                         {"EC5 progetto", ec, CasiEsistentiAL[0], 1.45, 0, 15.9960, 0.4396, 0.6247},
                         {"NTC LC1", ntc, CasiEsistentiAL[3], 1.45, 1.45, 13.6191, 0.5163, 0.7337},
                         {"EC5 LC1", ec, CasiEsistentiAL[3], 1.25, 1.25, 15.7981, 0.4451, 0.6325},
                         {"NTC già divise", ntc, CasiEsistentiAL[4], 1.45, 1.45, 13.7897, 0.5099, 0.7246},
                         {"EC5 già divise", ec, CasiEsistentiAL[4], 1.25, 1.25, 15.9960, 0.4396, 0.6247}};
    for (const auto& k : casi) {
        const auto& c = k.caso;
        SCOPED_TRACE(k.nome);
        const auto e = ModelloEsistenteAL(c.intervento, c.esistente, c.FC, c.fym, c.fm, k.norma);
        const auto l = LegnoValutazione(e->m, 1);
        EXPECT_NEAR(l.GammaM, k.gM, 1e-6);
        EXPECT_NEAR(l.GammaMFragile, k.gMF, 1e-6);
        const uint8_t norma = static_cast<uint8_t>(checkdata::CodiceNormaLegno(k.norma));
        const auto r = LegnoImmagineAL(MembroAL(5000, {{0, 0, 4000, 3000, 0, 0},
                                                       {0, 0, 4000, 1500, 0, 0},
                                                       {0, 0, 4000, 0, 0, 0}}),
                                       l.Immagine(), 160, 400, 1, norma);
        using OL = quarnet::TQORVA_OffsetOutput;
        EXPECT_FLOAT_EQ(FAL(r, OL::Kcrit), 1.0f);
        EXPECT_NEAR(FAL(r, OL::FmD), k.fmd, 5e-3);
        EXPECT_NEAR(FAL(r, OL::RapportoFlessione), k.fless, 5e-4);
        EXPECT_NEAR(FAL(r, OL::RapportoTaglio), k.taglio, 5e-4);
        // The windows show the factors the check took.
        if (c.esistente && c.intervento != TTipoCalcoloIndicatore::Progetto) {
            const auto me = MaterialeEsistenteAsta(e->m, e->GL);
            EXPECT_NEAR(me.GammaDuttile, k.gM, 1e-6);
            EXPECT_NEAR(me.GammaFragile, k.gMF, 1e-6);
        }
    }
}

// A GL24h 160 x 400 member of an existing building from tests (LC1, fm 32
// N/mm², FC 1.35) under the Italian code and under Eurocode 5: timber breaks
// brittle in bending and in tension along the grain as in shear, so each
// takes the code's γM (1.45, 1.25) on top of FC; compression along the
// grain keeps it too, the check not knowing the seismic combinations
// (riferimenti/legno_esistente_meccanismi_fragili.py).
TEST(AcciaioLegno, LegnoEsistenteOgniMeccanismoConGammaM)
{
    struct Caso {
        const char* nome;
        vantor::TNormativa norma;
        double lunghezza;
        std::array<float, 6> forze;
        bool taglio;
        double rapporto;
    };
    const auto ntc = vantor::TNormativa::DM2018, ec = vantor::TNormativa::Eurocodici;
    const std::array<float, 6> flessione{0, 0, 4000, 3000, 0, 0}, trazione{30000, 0, 0, 0, 0, 0},
        compressione{-30000, 0, 0, 0, 0, 0};
    const Caso casi[] = {{"NTC flessione", ntc, 5000, flessione, false, 0.5163},
                         {"NTC trazione", ntc, 800, trazione, false, 0.4302},
                         {"NTC compressione", ntc, 800, compressione, false, 0.3584},
                         {"NTC taglio", ntc, 5000, flessione, true, 0.7337},
                         {"EC5 flessione", ec, 5000, flessione, false, 0.4451},
                         {"EC5 trazione", ec, 800, trazione, false, 0.3709},
                         {"EC5 compressione", ec, 800, compressione, false, 0.3090},
                         {"EC5 taglio", ec, 5000, flessione, true, 0.6325}};
    const auto& c = CasiEsistentiAL[3];
    for (const auto& k : casi) {
        SCOPED_TRACE(k.nome);
        const auto e = ModelloEsistenteAL(c.intervento, c.esistente, c.FC, c.fym, c.fm, k.norma);
        const auto l = LegnoValutazione(e->m, 1);
        const uint8_t norma = static_cast<uint8_t>(checkdata::CodiceNormaLegno(k.norma));
        const auto r = LegnoImmagineAL(MembroAL(k.lunghezza, {k.forze, k.forze}), l.Immagine(), 160, 400, 1, norma);
        using OL = quarnet::TQORVA_OffsetOutput;
        EXPECT_NEAR(FAL(r, k.taglio ? OL::RapportoTaglio : OL::RapportoFlessione), k.rapporto, 5e-4);
    }
}
