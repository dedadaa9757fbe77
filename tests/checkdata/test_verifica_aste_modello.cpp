// Steel and timber member checks that read their sections and member flags
// from the model: a steel portal (two HE 200 A columns, an IPE 270 beam) and
// a timber beam, made with the model's own operations.
#include <gtest/gtest.h>

#include <memory>

#include "checkdata/preparation/UPreparaVerificheAste.h"
#include "checkdata/records/UStruttureDatiVerifiche.h"
#include "platform/corlin/Modelli.h"
#include "platform/corlin/Sef_udaticalcolo.h"
#include "platform/nubrel/Inputmovra.h"
#include "platform/quarnet/Delmor_bclass.h"
#include "platform/quarnet/Qorva_class.h"
#include "platform/vantor/Errori.h"

using namespace checkdata;

namespace {

vantor2::TSezione SezioneAcciaio(const std::string& profilo)
{
    vantor2::TSezione s;
    s.Forma = 'M';
    s.Nome = profilo;
    s.TipoMateriale = MatAcciaio;
    s.NumMateriale = 1;
    return s;
}

// Fixed lines 1 (0, 0), 2 (600, 0), 3 (0, 800), 4 (500, 800); one storey
// 350 cm high. Storey 1: columns at lines 1 and 2 (members 1, 2), the beam
// 1-2 (member 3), the timber beam 3-4 (member 4).
struct Portale {
    std::unique_ptr<nubrel::TInputMovra> m = std::make_unique<nubrel::TInputMovra>();
    int tCol = 0, tTrave = 0, tLegno = 0;

    explicit Portale(float q = 4.0f)
    {
        m->ImpostaPiano(1, "Piano 1", 350);
        m->AggiungiFiloFisso(0, 0);
        m->AggiungiFiloFisso(600, 0);
        m->AggiungiFiloFisso(0, 800);
        m->AggiungiFiloFisso(500, 800);
        tCol = m->AggiungiTipologia(SezioneAcciaio("HE 200 A"));
        tTrave = m->AggiungiTipologia(SezioneAcciaio("IPE 270"));
        vantor2::TSezione legno;
        legno.Forma = 'R';
        legno.Nome = "Trave 12x40";
        legno.TipoMateriale = MatLegno;
        legno.NumMateriale = 1;
        legno.D[1] = 12;
        legno.D[2] = 40;
        tLegno = m->AggiungiTipologia(legno);
        m->ModificaDatiGenerali([q](nubrel::TStrutturaDatiGenerali& d) { d.Sito.qX = q, d.Sito.qY = 1.5f; });
        m->InserisciPilastro(1, 1, tCol);
        m->InserisciPilastro(2, 1, tCol);
        m->InserisciTrave(1, 2, 1, tTrave);
        m->InserisciTrave(3, 4, 1, tLegno);
    }
};

// The messages name the member, so that the user finds it.
template <class F>
std::string Messaggio(F f)
{
    try {
        f();
    } catch (const vantor::EMovra& e) {
        return e.what();
    }
    return "";
}

} // namespace

TEST(VerificaAsteModello, ProfiliEFlagDelPortale)
{
    Portale p;
    ASSERT_EQ(p.m->GestioneAste.numElementi(1), 4);
    struct Caso {
        int num;
        const char* profilo;
        bool verticale;
        int funzione;
        int filo1, piano1, filo2, piano2;
        double luce;
    };
    const Caso casi[] = {
        {1, "HE 200 A", true, 2, 1, 0, 1, 1, 350},
        {2, "HE 200 A", true, 2, 2, 0, 2, 1, 350},
        {3, "IPE 270", false, 1, 1, 1, 2, 1, 600},
    };
    for (const auto& c : casi) {
        const auto a = DatiAstaModello(*p.m, 1, c.num);
        EXPECT_EQ(a.TipoMateriale, MatAcciaio) << c.num;
        EXPECT_EQ(a.Profilo1, c.profilo) << c.num;
        EXPECT_TRUE(a.Profilo2.empty()) << c.num;
        EXPECT_EQ(a.Verticale, c.verticale) << c.num;
        EXPECT_EQ(AstaVerticale(a.Asta), c.verticale) << c.num;
        EXPECT_EQ(a.FunzioneAcciaio, c.funzione) << c.num;
        EXPECT_FALSE(a.Controvento) << c.num;
        // q = 4 in one direction: every member is dissipative.
        EXPECT_TRUE(a.Dissipativa) << c.num;
        EXPECT_EQ(a.Filo1, c.filo1) << c.num;
        EXPECT_EQ(a.Piano1, c.piano1) << c.num;
        EXPECT_EQ(a.Filo2, c.filo2) << c.num;
        EXPECT_EQ(a.Piano2, c.piano2) << c.num;
        EXPECT_NEAR(a.LuceCm, c.luce, 1e-9) << c.num;
        EXPECT_EQ(a.IdGlob, p.m->GestioneAste.getIdGlobale(1, c.num));
        EXPECT_EQ(DatiAstaModelloGlob(*p.m, a.IdGlob).Profilo1, c.profilo);
    }
    // The timber beam: its rectangle, a beam's function code, 500 x 800 diagonal.
    const auto l = DatiAstaModello(*p.m, 1, 4);
    EXPECT_EQ(l.TipoMateriale, MatLegno);
    EXPECT_FLOAT_EQ(l.Dim1, 12.0f);
    EXPECT_FLOAT_EQ(l.Dim2, 40.0f);
    EXPECT_EQ(l.FunzioneLegno, 1);
    EXPECT_FALSE(l.Verticale);
    EXPECT_NEAR(l.LuceCm, 500.0, 1e-9);

    // The beam as bracing: steel code 3, timber code 0.
    p.m->GestioneAste.setSottoTipo(1, 3, nubrel::TTipoElementoAsta::Controvento);
    p.m->GestioneAste.setSottoTipo(1, 4, nubrel::TTipoElementoAsta::Controvento);
    const auto b = DatiAstaModello(*p.m, 1, 3);
    EXPECT_TRUE(b.Controvento);
    EXPECT_EQ(b.FunzioneAcciaio, 3);
    EXPECT_EQ(DatiAstaModello(*p.m, 1, 4).FunzioneLegno, 0);
    // A purlin: steel code 4.
    p.m->GestioneAste.setSottoTipo(1, 3, nubrel::TTipoElementoAsta::Arcareccio);
    EXPECT_EQ(DatiAstaModello(*p.m, 1, 3).FunzioneAcciaio, 4);
}

TEST(VerificaAsteModello, DissipativaSecondoFattoriEValutazione)
{
    // Behaviour factors of at most 1.5: nothing dissipative.
    Portale p(1.5f);
    EXPECT_FALSE(DatiAstaModello(*p.m, 1, 3).Dissipativa);
    // Assessment of an existing building: nothing dissipative.
    Portale v(4.0f);
    v.m->ModificaDatiGenerali([](nubrel::TStrutturaDatiGenerali& d) {
        d.Codici.TipoIntervento = nubrel::TTipoCalcoloIndicatore::Vulnerabilita;
    });
    EXPECT_FALSE(DatiAstaModello(*v.m, 1, 3).Dissipativa);
}

TEST(VerificaAsteModello, ProfiliAccoppiati)
{
    Portale p;
    auto s = SezioneAcciaio("HE 200 A");
    s.D[7] = 1;  // two profiles
    s.D[8] = 30; // webs 300 mm apart
    p.m->ModificaTipologia(p.tCol, s);
    const auto a = DatiAstaModello(*p.m, 1, 1);
    EXPECT_EQ(a.Profilo1, "HE 200 A");
    EXPECT_EQ(a.Profilo2, "HE 200 A");
    EXPECT_DOUBLE_EQ(a.Interasse, 300.0);
    s.D[8] = 0;
    p.m->ModificaTipologia(p.tCol, s);
    EXPECT_NE(Messaggio([&] { DatiAstaModello(*p.m, 1, 1); }).find("distanza fra le anime"), std::string::npos);
}

TEST(VerificaAsteModello, ErroriNominanoLAsta)
{
    Portale p;
    p.m->ModificaTipologia(p.tTrave, SezioneAcciaio("IPE 999"));
    const auto e = Messaggio([&] { DatiAstaModello(*p.m, 1, 3); });
    EXPECT_EQ(e, "Asta 3 del piano 1: la tipologia 2 (\"IPE 999\") indica il profilo \"IPE 999\", che non è nel "
                 "catalogo dei profili a I e H");
    // A concrete section type is neither steel nor timber.
    vantor2::TSezione ca;
    ca.Forma = 'R';
    ca.Nome = "Trave 30x50";
    ca.NumMateriale = 1;
    ca.D[1] = 30;
    ca.D[2] = 50;
    p.m->ModificaTipologia(p.tTrave, ca);
    EXPECT_EQ(Messaggio([&] { DatiAstaModello(*p.m, 1, 3); }),
              "Asta 3 del piano 1: la tipologia 2 (\"Trave 30x50\") non è di acciaio né di legno");
    // A chain of members of different section types.
    const int g1 = p.m->GestioneAste.getIdGlobale(1, 1), g4 = p.m->GestioneAste.getIdGlobale(1, 4);
    EXPECT_NE(Messaggio([&] { DatiCatenaModello(*p.m, {g1, g4}); }).find("Asta 4 del piano 1"), std::string::npos);
    EXPECT_THROW(DatiCatenaModello(*p.m, {}), vantor::ERangeError);
}

namespace {

// The portal's beam (member 3) as a cantilever of 600 cm in the solver,
// fixed at its first node, with a tip load (daN).
struct CatenaTrave {
    corlin::TDatiCalcoloSEF calc;
    corlin::TSefInput sef;
    TElemsAsteVerif el;

    CatenaTrave(const char* file, int idGlob, double Fz)
    {
        using namespace corlin::prova;
        sef = Vuoto(1, false);
        sef.Azioni[1].Tipo = 1;
        Nodo(sef, 0, 0, 0, true);
        Nodo(sef, 600, 0, 0);
        Asta(sef, 1, 2);
        sef.Nodi[2].Forze[1].Z = Fz;
        calc.setNomeFileCalcolo(FileProva(file));
        EXPECT_TRUE(calc.AvviaSalvaCalcolo(sef, nullptr, {}, nullptr, false, nullptr, nullptr));
        el.Num = 1;
        el.IdGlob = {idGlob};
        el.NSez = {0};
        el.LuciSef = {600};
        el.IndSef = {1};
        el.AstaNonInv = {1};
    }

    TDatiVerificaAsta Dati()
    {
        TDatiVerificaAsta d;
        d.Titolo = "Trave del portale";
        d.Sef = &sef;
        d.El = &el;
        d.Forze = ForzeAzioniCalcolo(calc, 1);
        d.NumColonne = 1;
        TAzioneBase a;
        a.Nome = "G1";
        a.Numero = 1;
        d.Azioni = {a};
        TCombinazioneAsta c;
        c.Numero = 1;
        c.Tipo = 6;
        c.Coeff[0] = 1.3f;
        d.Comb = {c};
        return d;
    }
};

} // namespace

TEST(VerificaAsteModello, TraveDelPortaleComeConINomiDati)
{
    Portale p;
    const int g = p.m->GestioneAste.getIdGlobale(1, 3);
    CatenaTrave k("modello_trave_acciaio.calc", g, -1500);
    TDatiVerificaAcciaio base;
    base.Acciaio = Def_Steel(32, "S275", 210000, 7850, 430, 275);
    base.DatiGen.Ver_Stab_Fles_Tors = true;

    // From the model: the caller names no profile.
    auto dm = k.Dati();
    dm.Modello = p.m.get();
    dm.Asta.Tipo = 1; // what the caller left is not the model's: the model's member holds
    quarnet::TPontar_BClasse cm(1);
    quarnet::TQORVA_Geometria g1;
    quarnet::TQORVA_Azioni a1;
    PreparaVerificaAstaAcciaio(dm, base, cm, g1, a1);
    cm.DelmorALL(true);

    // By hand: the same beam with the names given.
    auto dh = k.Dati();
    dh.Asta.Tipo = 0;
    dh.Dissipativa = true;
    auto ah = base;
    ah.NomeSezione = "IPE 270";
    ah.Profilo1 = "IPE 270";
    quarnet::TPontar_BClasse ch(1);
    quarnet::TQORVA_Geometria g2;
    quarnet::TQORVA_Azioni a2;
    PreparaVerificaAstaAcciaio(dh, ah, ch, g2, a2);
    ch.DelmorALL(true);

    EXPECT_EQ(cm.GetFunzElem(), 1);
    EXPECT_EQ(cm.GetFunzElem(), ch.GetFunzElem());
    EXPECT_EQ(cm.GetSezOmbrik().Nome, "IPE 270");
    EXPECT_EQ(cm.GetSezOmbrik().TipoInput, 3);
    EXPECT_DOUBLE_EQ(cm.GetSezOmbrik().Wply, ch.GetSezOmbrik().Wply);
    const auto& om = cm.GetOutput();
    const auto& oh = ch.GetOutput();
    // M = 1.3 x 1500 x 600 = 1170000 daNcm = 117 kNm at the support; IPE 270
    // Wpl,y = 484 cm³, S275, γM0 1.05: Mpl,Rd = 126.76 kNm.
    EXPECT_NEAR(oh.RapportoResistenza(), 117.0 / 126.76, 5e-3);
    EXPECT_EQ(om.RapportoResistenza(), oh.RapportoResistenza());
    EXPECT_EQ(om.RapportoStabilita(), oh.RapportoStabilita());
    EXPECT_EQ(om.RapportoDeformabilita(), oh.RapportoDeformabilita());
    EXPECT_EQ(om.ClasseSezione(), oh.ClasseSezione());
    EXPECT_EQ(om.NumVerificheFallite(), oh.NumVerificheFallite());

    // Without a model and without a profile the set-up says so.
    auto dn = k.Dati();
    quarnet::TPontar_BClasse cn(1);
    EXPECT_THROW(PreparaVerificaAstaAcciaio(dn, base, cn, g1, a1), vantor::EMovra);
    // A section type whose profile the catalogue does not know stops the set-up.
    p.m->ModificaTipologia(p.tTrave, SezioneAcciaio("IPE 999"));
    EXPECT_NE(Messaggio([&] { PreparaVerificaAstaAcciaio(dm, base, cn, g1, a1); }).find("Asta 3 del piano 1"),
              std::string::npos);
}

TEST(VerificaAsteModello, TraveDiLegnoDalModello)
{
    Portale p;
    const int g = p.m->GestioneAste.getIdGlobale(1, 4);
    CatenaTrave k("modello_trave_legno.calc", g, -300);
    TDatiVerificaLegno l;
    l.Legno = def_Wood(54, "", {}, false);

    auto dm = k.Dati();
    dm.Modello = p.m.get();
    quarnet::TQORVA_Cl cm(1);
    quarnet::TQORVA_Geometria g1;
    quarnet::TQORVA_Azioni a1;
    PreparaVerificaAstaLegno(dm, l, cm, g1, a1);
    quarnet::TQORVA_Result_Verifiche rm;
    cm.Design_TIMBER(true, true, rm, false, true, true);

    auto dh = k.Dati();
    auto lh = l;
    lh.Dim1 = 12;
    lh.Dim2 = 40;
    quarnet::TQORVA_Cl ch(1);
    quarnet::TQORVA_Geometria g2;
    quarnet::TQORVA_Azioni a2;
    PreparaVerificaAstaLegno(dh, lh, ch, g2, a2);
    quarnet::TQORVA_Result_Verifiche rh;
    ch.Design_TIMBER(true, true, rh, false, true, true);

    // M = 1.3 x 300 x 600 = 234000 daNcm; W = 12 x 40² / 6 = 3200 cm³:
    // σm,d = 7.3125 N/mm²; GL24h permanent, service class 1: kmod 0.60,
    // kh = min((600/400)^0.1, 1.1) = 1.0414, γM 1.45: fm,d = 10.342 N/mm².
    const float fm = rh.Get<float>(quarnet::TQORVA_OffsetOutput::RapportoFlessione);
    EXPECT_NEAR(fm, 7.3125 / 10.342, 2e-4);
    EXPECT_EQ(rm.Get<float>(quarnet::TQORVA_OffsetOutput::RapportoFlessione), fm);

    // A steel member handed to the timber set-up is refused.
    auto ds = k.Dati();
    ds.Modello = p.m.get();
    ds.El = nullptr;
    TElemsAsteVerif acc = k.el;
    acc.IdGlob = {p.m->GestioneAste.getIdGlobale(1, 3)};
    ds.El = &acc;
    quarnet::TQORVA_Cl cs(1);
    EXPECT_NE(Messaggio([&] { PreparaVerificaAstaLegno(ds, l, cs, g1, a1); }).find("non è di legno"),
              std::string::npos);
}
