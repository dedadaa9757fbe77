// Purlins between two beams of the framed example (figures in
// riferimenti/arcarecci_mod3d.py): their count and places, the nodes on the
// beams, the releases of each scheme, the area loads by tributary width,
// none over an edge beam, one undo step that gives the file back byte for
// byte, the purlins kept by the archive, and the refusals that change
// nothing.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>

#include "../femprep/ModelloProva.h"
#include "modeleditor/UInputMod3D.h"
#include "modeleditor/ModTel3D_DefTipi.h"
#include "modeleditor/UServiziMod3D.h"
#include "platform/nubrel/EsempioEdificio.h"
#include "platform/nubrel/Inputmovra.h"
#include "platform/vantor/Errori.h"

using namespace modeleditor;
using namespace nubrel;
using enum TTipoElemMod3d;
namespace fs = std::filesystem;

namespace {

// Storey 1: beam 1-2 along y = 0, beam 4-5 along y = 450, edge beams 1-4
// and 2-5 (members 16 and 18) joining them.
constexpr int TraveArc12 = 10, TraveArc45 = 12, BordoArc14 = 16, BordoArc25 = 18;

std::string ByteArc(const fs::path& f)
{
    std::ifstream in(f, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

struct ArcareccioLetto {
    vantor::TPoint3DS a, b;
    uint8_t ini, fin;
    float perm, acc;
};

ArcareccioLetto LeggiArcareccio(const TInputMovra& m, const TPianoNum& p)
{
    ArcareccioLetto r{};
    EstremiAsta(m, p.Piano, p.Num, r.a, r.b);
    const auto& x = m.GestioneAste.getAsta1(p.Piano, p.Num);
    r.ini = x.SvincoliIni;
    r.fin = x.SvincoliFin;
    TCarDist i, f;
    float pp = 0;
    const int id = m.GestioneAste.getIdGlobale(p.Piano, p.Num);
    getCaricoRipartitoAstaAzCor(m, id, 1, 0, i, f, pp);
    EXPECT_EQ(i.QzGlob, f.QzGlob);
    r.perm = i.QzGlob;
    getCaricoRipartitoAstaAzCor(m, id, 2, 0, i, f, pp);
    r.acc = i.QzGlob;
    return r;
}

TDatiArcarecci DatiArcarecciProva(const TInputMovra& m, TTipoSchemaInputAutoArcarecci schema)
{
    TDatiArcarecci d;
    d.Sezione = m.GestioneAste.getAsta1(1, TraveArc12).Sezione;
    d.Schema = schema;
    d.InterasseMax = 140;
    d.carPerm = 200;
    d.carAcc = 150;
    return d;
}

} // namespace

TEST(ArcarecciMod3D, PostiCarichiESvincoliPerSchema)
{
    using enum TTipoSchemaInputAutoArcarecci;
    struct Caso {
        TTipoSchemaInputAutoArcarecci schema;
        uint8_t ini, fin;
    };
    for (const Caso& c : {Caso{IncastroIncastro, 0, 0}, Caso{CernieraCerniera, 48, 48}, Caso{CernieraCarrello, 48, 49}}) {
        SCOPED_TRACE(DescrTTipoSchemaInputAutoArcarecci(c.schema));
        auto m = std::make_unique<TInputMovra>();
        CreaEdificioEsempio(*m);
        // Without the edge beams: purlins at both ends too.
        m->CancellaAsta(1, BordoArc25);
        m->CancellaAsta(1, BordoArc14);
        m->SvuotaStoria();
        const int nodi = m->GestioneNodi.numElementi(1), aste = m->GestioneAste.getNumElemsGlob();
        const auto fatti = IntroduciArcarecci(*m, 1, TraveArc12, 1, TraveArc45, DatiArcarecciProva(*m, c.schema));
        EXPECT_FALSE(m->GruppoAperto());
        ASSERT_EQ(fatti.size(), 5u);
        EXPECT_EQ(m->GestioneNodi.numElementi(1), nodi + 2 * 3);
        // 5 purlins and the 3 pieces each beam was split into.
        EXPECT_EQ(m->GestioneAste.getNumElemsGlob(), aste + 5 + 2 * 3);
        // 4 intervals of 500 / 4 = 125 cm; the tributary widths add up to
        // the 500 cm the two beams share.
        const int intervalli = 4;
        ASSERT_EQ(fatti.size(), static_cast<std::size_t>(intervalli + 1));
        for (std::size_t k = 0; k < fatti.size(); ++k) {
            const auto r = LeggiArcareccio(*m, fatti[k]);
            const double x = 500.0 / intervalli * static_cast<double>(k);
            EXPECT_NEAR(r.a.X, x, 0.01);
            EXPECT_NEAR(r.b.X, x, 0.01);
            EXPECT_NEAR(std::min(r.a.Y, r.b.Y), 0, 0.01);
            EXPECT_NEAR(std::max(r.a.Y, r.b.Y), 450, 0.01);
            EXPECT_NEAR(r.a.Z, 320, 0.01);
            EXPECT_EQ(r.ini, c.ini);
            EXPECT_EQ(r.fin, c.fin);
            const bool estremo = k == 0 || k + 1 == fatti.size();
            EXPECT_NEAR(r.perm, estremo ? -125 : -250, 1e-3);
            EXPECT_NEAR(r.acc, estremo ? -93.75 : -187.5, 1e-3);
            EXPECT_EQ(m->GestioneAste.getAsta1(fatti[k].Piano, fatti[k].Num).SottoTipo, TTipoElementoAsta::Arcareccio);
        }
    }
}

TEST(ArcarecciMod3D, NessunoSullaTraveDiBordoUnAnnullaERiapertura)
{
    const fs::path dir = fs::path(MOVRA_TEST_TMP) / "arcarecci_mod3d";
    fs::create_directories(dir);
    auto m = std::make_unique<TInputMovra>();
    CreaEdificioEsempio(*m);
    // A timber 12 x 20 section for the purlins.
    vantor2::TSezione legno;
    legno.Forma = 'R';
    legno.Nome = "Arcareccio 12x20";
    legno.TipoMateriale = 3;
    legno.NumMateriale = 1;
    legno.D[1] = 12;
    legno.D[2] = 20;
    const int tipo = m->AggiungiTipologia(legno);
    m->SvuotaStoria();
    m->SalvaFile(dir / "prima");
    auto d = DatiArcarecciProva(*m, TTipoSchemaInputAutoArcarecci::CernieraCerniera);
    d.Sezione = tipo;
    const auto fatti = IntroduciArcarecci(*m, 1, TraveArc12, 1, TraveArc45, d);
    // The edge beams at x = 0 and 500 already join the two: only the inner three.
    ASSERT_EQ(fatti.size(), 3u);
    for (std::size_t k = 0; k < fatti.size(); ++k) {
        EXPECT_NEAR(LeggiArcareccio(*m, fatti[k]).a.X, 125.0 * static_cast<double>(k + 1), 0.01);
        EXPECT_EQ(m->GestioneAste.getAsta1(fatti[k].Piano, fatti[k].Num).Sezione, tipo);
    }
    const int aste = m->GestioneAste.getNumElemsGlob();
    // Saved and reopened, the purlins are there.
    m->SalvaFile(dir / "dopo");
    auto r = std::make_unique<TInputMovra>();
    bool conv = false;
    int esito = -1;
    r->ApriFile(dir / "dopo", false, conv, esito);
    ASSERT_EQ(esito, 0) << r->MessaggioApertura();
    EXPECT_EQ(r->GestioneAste.getNumElemsGlob(), aste);
    for (const auto& f : fatti)
        EXPECT_EQ(r->GestioneAste.getAsta1(f.Piano, f.Num).SottoTipo, TTipoElementoAsta::Arcareccio);
    // One undo step takes all back: the file as it was, byte for byte.
    m->Annulla();
    EXPECT_FALSE(m->PuoAnnullare());
    m->SalvaFile(dir / "annullato");
    EXPECT_EQ(ByteArc(dir / "prima.Modello"), ByteArc(dir / "annullato.Modello"));
    fs::remove_all(dir);
}

TEST(ArcarecciMod3D, RifiutiSenzaModifiche)
{
    auto m = std::make_unique<TInputMovra>();
    CreaEdificioEsempio(*m);
    m->SvuotaStoria();
    const int aste = m->GestioneAste.getNumElemsGlob(), nodi = m->GestioneNodi.numElementi(1);
    const auto base = DatiArcarecciProva(*m, TTipoSchemaInputAutoArcarecci::CernieraCerniera);
    struct Caso {
        const char* cosa;
        int a, b;
        float interasse;
        const char* messaggio;
    };
    const Caso casi[] = {
        {"non parallele", TraveArc12, BordoArc14, 140, "Le aste tra cui inserire gli arcarecci devono essere parallele"},
        // Beam 5-6 (x 500..1000, y 450) shares only the point x = 500 with beam 1-2.
        {"non affacciate", TraveArc12, 13, 140, "Le aste non si fronteggiano"},
        {"interasse oltre la luce", TraveArc12, TraveArc45, 600, "supera la lunghezza del tratto comune"},
        {"interasse nullo", TraveArc12, TraveArc45, 0, "deve essere maggiore di zero"},
        {"stessa asta", TraveArc12, TraveArc12, 140, "coincidono"},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.cosa);
        auto d = base;
        d.InterasseMax = c.interasse;
        try {
            IntroduciArcarecci(*m, 1, c.a, 1, c.b, d);
            ADD_FAILURE() << "accettato";
        } catch (const vantor::EMovra& e) {
            EXPECT_NE(std::string(e.what()).find(c.messaggio), std::string::npos) << e.what();
        }
        EXPECT_EQ(m->GestioneAste.getNumElemsGlob(), aste);
        EXPECT_EQ(m->GestioneNodi.numElementi(1), nodi);
        EXPECT_FALSE(m->PuoAnnullare());
        EXPECT_FALSE(m->GruppoAperto());
    }
}

namespace {

// The framed example with a structural steel and a timber, and the storey
// loads of storey 1: G1 300, G2 200, Q 200 daN/m².
std::unique_ptr<TInputMovra> EsempioMaterialiArc(bool legno = true)
{
    auto m = std::make_unique<TInputMovra>();
    CreaEdificioEsempio(*m);
    m->ModificaMateriali([legno](vantor2::TEditorMaterialiDialog& e) {
        auto& s = e.Generico(vantor2::TTipoMateriale::AcciaioCarpenteria, 1);
        s.Nome = "S275", s.fk = 2750, s.E = 2100000, s.PesoSpecifico = 7850;
        if (legno) {
            auto& l = e.Generico(vantor2::TTipoMateriale::Legno, 1);
            l.Nome = "GL24h", l.fk = 240, l.E = 115000, l.PesoSpecifico = 420;
        }
    });
    m->ModificaDatiGenerali([](TStrutturaDatiGenerali& d) {
        d.Piani[1].G1 = 300;
        d.Piani[1].G2 = 200;
        d.Piani[1].Q = 200;
    });
    m->SvuotaStoria();
    return m;
}

} // namespace

TEST(ArcarecciMod3D, DalFrameLegnoEProfilatoDelSagomario)
{
    const fs::path dir = fs::path(MOVRA_TEST_TMP) / "arcarecci_frame";
    fs::create_directories(dir);
    // The floor type's own weight (the example's "Laterocemento 20+4"):
    // 300 daN/m² in the hand figures.
    ASSERT_EQ(EsempioMaterialiArc()->DatiGenModello.StrutturaDatiGenerali.TipiSolaio.at(0).Solaio.PesoProprio, 300);
    // Beams 1-2 and 4-5 of storey 1, 450 cm apart over 500 cm, edge beams
    // at both ends: 500 / 140 -> 4 intervals of 125 cm, the 3 inner purlins,
    // each 1.25 m wide. IPE 120 by the profile tables: h 120, b 64, tw 4.4,
    // tf 6.3 mm.
    const struct {
        const char* caso;
        TValoriFrameArcarecci v;
        char forma;
        float d1, d2, d3, d4;
        const char* nome;
        double perm, acc; // daN/m on an inner purlin
    } casi[] = {
        {"timber 12 x 20, typed loads and the floor's own weight",
         {TMaterialeArcarecci::LegnoRettangolare, "", 12, 20, TTipoSchemaInputAutoArcarecci::CernieraCerniera, false, 200,
          150, 1, 140},
         'R', 12, 20, 0, 0, "Arcareccio GL24h 12x20", -625, -187.5},
        {"steel IPE 120, the storey's loads",
         {TMaterialeArcarecci::Acciaio, "ipe120", 30, 50, TTipoSchemaInputAutoArcarecci::IncastroIncastro, true, 1, 1, 1,
          140},
         'I', 6.4f, 12, 0.44f, 0.63f, "IPE 120", -625, -250},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.caso);
        auto m = EsempioMaterialiArc();
        m->SalvaFile(dir / "prima");
        const int tipi = m->EditorTipologie.numTipologie();
        const auto fatti = IntroduciArcarecciDaPunti(*m, {{}, infoElemDaIdGlob(*m, EM_Asta, m->GestioneAste.getIdGlobale(1, TraveArc12)),
                                                          infoElemDaIdGlob(*m, EM_Asta, m->GestioneAste.getIdGlobale(1, TraveArc45))},
                                                     c.v);
        ASSERT_EQ(fatti.size(), 3u);
        ASSERT_EQ(m->EditorTipologie.numTipologie(), tipi + 1);
        const auto& t = m->EditorTipologie.Tipologia(tipi + 1);
        EXPECT_EQ(t.Nome, c.nome);
        EXPECT_EQ(t.Forma, static_cast<uint8_t>(c.forma));
        EXPECT_EQ(t.TipoMateriale, c.forma == 'R' ? 3 : 2);
        EXPECT_NEAR(t.D[1], c.d1, 1e-4);
        EXPECT_NEAR(t.D[2], c.d2, 1e-4);
        EXPECT_NEAR(t.D[3], c.d3, 1e-4);
        EXPECT_NEAR(t.D[4], c.d4, 1e-4);
        for (const auto& f : fatti) {
            EXPECT_EQ(m->GestioneAste.getAsta1(f.Piano, f.Num).Sezione, tipi + 1);
            const auto r = LeggiArcareccio(*m, f);
            EXPECT_NEAR(r.perm, c.perm, 1e-3);
            EXPECT_NEAR(r.acc, c.acc, 1e-3);
        }
        // The type, the nodes and the purlins: one undo step.
        m->Annulla();
        EXPECT_FALSE(m->PuoAnnullare());
        m->SalvaFile(dir / "annullato");
        EXPECT_TRUE(ByteArc(dir / "prima.Modello") == ByteArc(dir / "annullato.Modello"));
    }
    fs::remove_all(dir);
}

TEST(ArcarecciMod3D, TreTraviInUnPassoECerniere)
{
    auto m = EsempioMaterialiArc();
    TValoriFrameArcarecci v;
    v.Materiale = TMaterialeArcarecci::LegnoRettangolare;
    v.InterasseMax = 140;
    auto asta = [&](int n) { return infoElemDaIdGlob(*m, EM_Asta, m->GestioneAste.getIdGlobale(1, n)); };
    const int nodi = m->GestioneNodi.numElementi(1);
    // Beams 1-2, 4-5 and 7-8 (members 10, 12, 14): the middle one takes the
    // purlins of both bays on the same three nodes.
    const auto fatti = IntroduciArcarecciDaPunti(*m, {{}, asta(TraveArc12), asta(TraveArc45), asta(14)}, v);
    ASSERT_EQ(fatti.size(), 6u);
    EXPECT_EQ(m->GestioneNodi.numElementi(1), nodi + 9);
    for (std::size_t k = 0; k < fatti.size(); ++k) {
        const auto r = LeggiArcareccio(*m, fatti[k]);
        EXPECT_NEAR(r.a.X, 125.0 * static_cast<double>(k % 3 + 1), 0.01);
        EXPECT_NEAR(std::min(r.a.Y, r.b.Y), k < 3 ? 0 : 450, 0.01);
        EXPECT_NEAR(std::max(r.a.Y, r.b.Y), k < 3 ? 450 : 900, 0.01);
        EXPECT_EQ(r.ini, 48);
    }
    // The same values again reuse the purlins' type.
    const int tipi = m->EditorTipologie.numTipologie();
    m->Annulla();
    EXPECT_FALSE(m->PuoAnnullare());
    EXPECT_EQ(m->GestioneNodi.numElementi(1), nodi);
    m->Ripeti();
    // The hinge buttons: every purlin fixed, then hinged again, a step each.
    EXPECT_EQ(IntroduciVincoliInterniArcarecci(*m, false), 6);
    for (const auto& f : fatti)
        EXPECT_EQ(m->GestioneAste.getAsta1(f.Piano, f.Num).SvincoliIni | m->GestioneAste.getAsta1(f.Piano, f.Num).SvincoliFin, 0);
    EXPECT_EQ(IntroduciVincoliInterniArcarecci(*m, false), 0);
    m->Annulla();
    EXPECT_EQ(LeggiArcareccio(*m, fatti[0]).fin, 48);
    m->Ripeti();
    EXPECT_EQ(IntroduciVincoliInterniArcarecci(*m, true), 6);
    EXPECT_EQ(LeggiArcareccio(*m, fatti[5]).fin, 48);
    EXPECT_EQ(m->EditorTipologie.numTipologie(), tipi);
}

TEST(ArcarecciMod3D, DalFrameRifiutiSenzaModifiche)
{
    auto conLegno = EsempioMaterialiArc(), senzaLegno = EsempioMaterialiArc(false);
    TValoriFrameArcarecci acciaio;
    TValoriFrameArcarecci ignoto = acciaio;
    ignoto.Profilato = "IPE 999";
    TValoriFrameArcarecci legno;
    legno.Materiale = TMaterialeArcarecci::LegnoRettangolare;
    TValoriFrameArcarecci nullo = legno;
    nullo.B = 0;
    const struct {
        const char* caso;
        TInputMovra* m;
        TValoriFrameArcarecci v;
        const char* messaggio;
    } casi[] = {
        {"steel without a profile", conLegno.get(), acciaio, "Scegliere un profilato per gli arcarecci"},
        {"a profile the tables lack", conLegno.get(), ignoto, "Profilato non presente nel sagomario: IPE 999"},
        {"no timber in the model", senzaLegno.get(), legno, "Il modello non ha un legno per gli arcarecci"},
        {"a zero width", conLegno.get(), nullo, "devono essere maggiori di zero"},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.caso);
        auto& m = *c.m;
        const int aste = m.GestioneAste.getNumElemsGlob(), tipi = m.EditorTipologie.numTipologie();
        try {
            IntroduciArcarecciDaPunti(m, {{}, infoElemDaIdGlob(m, EM_Asta, m.GestioneAste.getIdGlobale(1, TraveArc12)),
                                          infoElemDaIdGlob(m, EM_Asta, m.GestioneAste.getIdGlobale(1, TraveArc45))},
                                      c.v);
            ADD_FAILURE() << "accettato";
        } catch (const vantor::EMovra& e) {
            EXPECT_NE(std::string(e.what()).find(c.messaggio), std::string::npos) << e.what();
        }
        EXPECT_EQ(m.GestioneAste.getNumElemsGlob(), aste);
        EXPECT_EQ(m.EditorTipologie.numTipologie(), tipi);
        EXPECT_FALSE(m.PuoAnnullare());
        EXPECT_FALSE(m.GruppoAperto());
    }
}

// "Rot. assi automatica": level purlins on two rafters of slope
// atan(320 / 450) = 35.4171 degrees (riferimenti/arcarecci_mod3d.py) turn
// their sections by the slope, the sign by the purlin's own direction (the
// solver's z, turned, stands square to the rafters); unticked, or between
// level beams, they stay unturned.
TEST(ArcarecciMod3D, RuotateSullaFalda)
{
    const struct {
        bool segui;
        double rotazione; // degrees, for a purlin from x = 0 to x = 500
    } casi[] = {{true, 35.4171}, {false, 0}};
    for (const auto& c : casi) {
        SCOPED_TRACE(c.segui ? "ruotati" : "non ruotati");
        auto m = std::make_unique<TInputMovra>();
        CreaEdificioEsempio(*m);
        const int sez = m->GestioneAste.getAsta1(1, TraveArc12).Sezione;
        const TPianoNum f1 = IntroduciAsta(*m, 1, 1, 2, 4, sez), f2 = IntroduciAsta(*m, 1, 2, 2, 5, sez);
        m->SvuotaStoria();
        TDatiArcarecci d = DatiArcarecciProva(*m, TTipoSchemaInputAutoArcarecci::CernieraCerniera);
        d.SeguiFalda = c.segui;
        const auto fatti = IntroduciArcarecci(*m, f1.Piano, f1.Num, f2.Piano, f2.Num, d);
        ASSERT_EQ(fatti.size(), 3u);
        for (const auto& f : fatti) {
            const auto r = LeggiArcareccio(*m, f);
            EXPECT_NEAR(r.a.Z, r.b.Z, 0.01);
            const double verso = r.b.X > r.a.X ? 1 : -1;
            EXPECT_NEAR(m->GestioneAste.getAsta1(f.Piano, f.Num).Rotazione, verso * c.rotazione, 1e-3);
        }
        m->Annulla();
        EXPECT_FALSE(m->PuoAnnullare());
    }
    // Between the level beams of storey 1 the purlins stay unturned.
    auto m = std::make_unique<TInputMovra>();
    CreaEdificioEsempio(*m);
    TDatiArcarecci d = DatiArcarecciProva(*m, TTipoSchemaInputAutoArcarecci::CernieraCerniera);
    ASSERT_TRUE(d.SeguiFalda);
    for (const auto& f : IntroduciArcarecci(*m, 1, TraveArc12, 1, TraveArc45, d))
        EXPECT_EQ(m->GestioneAste.getAsta1(f.Piano, f.Num).Rotazione, 0.0f);
}

// Two parallel beams 600 cm long and 400 cm apart, no member between them,
// "Interasse max" 140: ceil(600 / 140) = 5 intervals of 120 cm, 6 purlins
// with 4 new nodes on each beam; 200 daN/m² over 1.20 m is 240 daN/m
// (2.40 daN/cm) on an inner purlin, half of it on the two end ones.
TEST(ArcarecciMod3D, SeiMetriPerQuattroConInterasse140)
{
    femprep_prova::TelaioProva t(1, {{0, 0}, {600, 0}, {600, 400}, {0, 400}});
    auto& m = t.m;
    for (int f = 1; f <= 4; ++f)
        m.InserisciPilastro(f, 1, t.pil);
    m.InserisciTrave(1, 2, 1, t.tra);
    m.InserisciTrave(4, 3, 1, t.tra);
    m.SvuotaStoria();
    auto trave = [&](int f1, int f2) {
        for (int n = 1; n <= m.GestioneAste.numElementi(1); ++n) {
            const auto a = m.GestioneAste.getAsta1(1, n);
            if ((a.Filo1 == f1 && a.Filo2 == f2) || (a.Filo1 == f2 && a.Filo2 == f1))
                return n;
        }
        return 0;
    };
    const int a = trave(1, 2), b = trave(4, 3);
    ASSERT_GT(a, 0);
    ASSERT_GT(b, 0);
    const int nodi = m.GestioneNodi.numElementi(1);
    TDatiArcarecci d;
    d.Sezione = t.tra;
    d.InterasseMax = 140;
    d.carPerm = 200;
    d.carAcc = 200;
    const auto fatti = IntroduciArcarecci(m, 1, a, 1, b, d);
    ASSERT_EQ(fatti.size(), 6u);
    EXPECT_EQ(m.GestioneNodi.numElementi(1), nodi + 2 * 4);
    for (std::size_t k = 0; k < fatti.size(); ++k) {
        const auto r = LeggiArcareccio(m, fatti[k]);
        EXPECT_NEAR(r.a.X, 120.0 * static_cast<double>(k), 0.01);
        EXPECT_NEAR(std::fabs(r.b.Y - r.a.Y), 400, 0.01);
        const bool estremo = k == 0 || k + 1 == fatti.size();
        EXPECT_NEAR(r.perm, estremo ? -120 : -240, 1e-3);
        EXPECT_NEAR(r.acc, estremo ? -120 : -240, 1e-3);
    }
}

// Every strip of the common length is carried once. With the edge beams
// 1-4 and 2-5 joining the two beams, the two end strips, 62.5 cm wide, go
// to them, added to their own loads; a purlin run in the next bay (beams
// 2-3 and 5-6, without edge beams between) finds the purlin at x = 500,
// which then carries the half bays on both its sides, 125 + 125 daN/m.
TEST(ArcarecciMod3D, LeStrisceDiBordoAlleAsteCheGiaCollegano)
{
    auto m = std::make_unique<TInputMovra>();
    CreaEdificioEsempio(*m);
    m->SvuotaStoria();
    auto carichi = [&](int num) {
        TCarDist i, f;
        float pp = 0;
        const int id = m->GestioneAste.getIdGlobale(1, num);
        getCaricoRipartitoAstaAzCor(*m, id, 1, 0, i, f, pp);
        const float g = i.QzGlob;
        getCaricoRipartitoAstaAzCor(*m, id, 2, 0, i, f, pp);
        return std::pair{g, i.QzGlob};
    };
    const auto b14 = carichi(BordoArc14), b25 = carichi(BordoArc25);
    const auto d = DatiArcarecciProva(*m, TTipoSchemaInputAutoArcarecci::CernieraCerniera);
    const auto fatti = IntroduciArcarecci(*m, 1, TraveArc12, 1, TraveArc45, d);
    ASSERT_EQ(fatti.size(), 3u);
    for (const auto& [num, prima] : {std::pair{BordoArc14, b14}, std::pair{BordoArc25, b25}}) {
        SCOPED_TRACE(num);
        EXPECT_NEAR(carichi(num).first - prima.first, -125, 1e-3);
        EXPECT_NEAR(carichi(num).second - prima.second, -93.75, 1e-3);
    }
    // The next bay, with no edge beam at x = 500: the purlin there is shared.
    m = std::make_unique<TInputMovra>();
    CreaEdificioEsempio(*m);
    m->CancellaAsta(1, BordoArc25);
    m->CancellaAsta(1, BordoArc14);
    m->SvuotaStoria();
    auto trave = [&](int f1, int f2) {
        for (int n = 1; n <= m->GestioneAste.numElementi(1); ++n) {
            const auto a = m->GestioneAste.getAsta1(1, n);
            if ((a.Filo1 == f1 && a.Filo2 == f2) || (a.Filo1 == f2 && a.Filo2 == f1))
                return n;
        }
        return 0;
    };
    const int b23 = trave(2, 3), b56 = trave(5, 6);
    ASSERT_GT(b23, 0);
    ASSERT_GT(b56, 0);
    const auto primi = IntroduciArcarecci(*m, 1, TraveArc12, 1, TraveArc45, d);
    ASSERT_EQ(primi.size(), 5u);
    const auto condiviso = primi.back();
    EXPECT_NEAR(LeggiArcareccio(*m, condiviso).perm, -125, 1e-3);
    const auto secondi = IntroduciArcarecci(*m, 1, b23, 1, b56, d);
    // 625, 750 and 875; 500 is the first bay's, 1000 the edge beam 3-6.
    ASSERT_EQ(secondi.size(), 3u);
    const auto r = LeggiArcareccio(*m, condiviso);
    EXPECT_NEAR(r.a.X, 500, 0.01);
    EXPECT_NEAR(r.perm, -250, 1e-3);
    EXPECT_NEAR(r.acc, -187.5, 1e-3);
    // One undo step takes the second run back, the shared purlin's share too.
    m->Annulla();
    EXPECT_NEAR(LeggiArcareccio(*m, condiviso).perm, -125, 1e-3);
    // The same bay again, on the pieces the first run left: nothing to add,
    // refused, nothing changed.
    auto soloPezzi = d;
    soloPezzi.InterasseMax = 125;
    EXPECT_THROW(IntroduciArcarecci(*m, 1, TraveArc12, 1, TraveArc45, soloPezzi), vantor::EMovra);
    EXPECT_NEAR(LeggiArcareccio(*m, condiviso).perm, -125, 1e-3);
    EXPECT_NEAR(LeggiArcareccio(*m, primi[0]).perm, -125, 1e-3);
}
