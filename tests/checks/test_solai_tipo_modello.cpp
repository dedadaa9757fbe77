// Floor strips checked with the floor type's own data, as the check run
// hands it to the slab calculator: prestressed joists with the producer's
// moment and shear, lattice girders whose chords are the rib's own steel,
// an existing floor with its bars and a connected topping (its stiffness in
// the strip model by the γ method); the floor-type record keeping these
// values, an older record reading them as not given; the least span moment
// of preferences never loaded. Hand figures: riferimenti/solai_tipo_modello.py.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>

#include "checkdata/records/UPreferenzeVerifiche.h"
#include "checkdata/records/UStruttureDatiVerifiche.h"
#include "checks/floors/UVoceVerSolaio.h"
#include "checks/floors/UVerificaSolai.h"
#include "checks/contract/UVerificheFamiglie.h"
#include "modeleditor/UInputMod3D.h"
#include "platform/nubrel/EsempioEdificio.h"
#include "platform/nubrel/Inputmovra.h"
#include "platform/vantor/Errori.h"
#include "platform/vantor2/MappaImmagine.h"

using namespace checks;

namespace {

// The example building with the materials of the hand figures.
void EdificioTipiSolaio(nubrel::TInputMovra& m)
{
    nubrel::CreaEdificioEsempio(m);
    auto& c = m.EditorMateriali.Cls(1);
    c.fck = 250;
    c.Rck = 300;
    c.fcd = 140;
    c.Ec = 300000;
    c.epsC2 = 2;
    c.epsCu = 3.5f;
    c.fctk005 = 18;
    c.fctm = 26;
    c.GammaMc = 1.5f;
    c.Poisson = 0.2f;
    auto& a = m.EditorMateriali.AcciaioArm(1);
    a.fyk = 4500;
    a.ftk = 5400;
    a.GammaS = 1.15f;
    a.Es = 2000000;
    a.epsUk = 75;
}

nubrel::TInputMovra& ModelloTipiSolaio()
{
    static nubrel::TInputMovra* m = [] {
        auto* p = new nubrel::TInputMovra;
        EdificioTipiSolaio(*p);
        return p;
    }();
    return *m;
}

// Hinged supports, the least span moment of the preferences' default, the
// rare deflection checked; put back after the test.
class TPreferenzeSolai {
public:
    TPreferenzeSolai() : prima_(std::make_unique<checkdata::TPreferenzeVerifiche>(checkdata::PreferenzeVerifiche()))
    {
        auto& p = checkdata::PreferenzeVerifiche();
        p = checkdata::TPreferenzeVerifiche{};
        p.Slu.Stc.TipoVincolo = 1;
        p.Sle.Stc.Rara.Deformabilita = true;
    }
    ~TPreferenzeSolai() { checkdata::PreferenzeVerifiche() = *prima_; }

private:
    std::unique_ptr<checkdata::TPreferenzeVerifiche> prima_;
};

// The model's floor type 1 changed for one test, put back after it; an
// assessment when `valutazione`.
class TTipoSolaioProva {
public:
    TTipoSolaioProva(nubrel::TInputMovra& m, const nubrel::TTipoSolaio& t, bool valutazione)
        : m_(m), prima_(m.DatiGenModello.StrutturaDatiGenerali.TipiSolaio),
          intervento_(m.DatiGenModello.StrutturaDatiGenerali.Codici.TipoIntervento)
    {
        m_.ModificaDatiGenerali([&](nubrel::TStrutturaDatiGenerali& d) {
            d.TipiSolaio[0] = t;
            d.Codici.TipoIntervento =
                valutazione ? nubrel::TTipoCalcoloIndicatore::Vulnerabilita : nubrel::TTipoCalcoloIndicatore::Progetto;
        });
    }
    ~TTipoSolaioProva()
    {
        m_.ModificaDatiGenerali([this](nubrel::TStrutturaDatiGenerali& d) {
            d.TipiSolaio = prima_;
            d.Codici.TipoIntervento = intervento_;
        });
    }

private:
    nubrel::TInputMovra& m_;
    std::vector<nubrel::TTipoSolaio> prima_;
    nubrel::TTipoCalcoloIndicatore intervento_;
};

nubrel::TTipoSolaio TipoBase(uint8_t tipo, float interasse, float travetto)
{
    auto t = nubrel::SolaioEsempio();
    t.Solaio.Tipo = tipo;
    t.Solaio.Spessore = 24;
    t.Solaio.SpessoreSoletta = 4;
    t.Solaio.Interasse = interasse;
    t.Solaio.LarghezzaTravetto = travetto;
    return t;
}

// One span of 500 cm on the first storey, G1 300, G2 200 daN/m² and Q.
nubrel::TSolaiATrCont Campata(float Q = 200)
{
    nubrel::TSolaiATrCont s;
    s.NumAppoggi = 2;
    for (int i = 1; i <= 2; ++i) {
        auto& a = s.Appoggi[i];
        a.X = 500.0f * (i - 1);
        a.Y = 0;
        a.Z = 320;
        a.G1Sx = a.G1Dx = 300;
        a.G2Sx = a.G2Dx = 200;
        a.QSx = a.QDx = Q;
    }
    s.TipoSolaio = 1;
    s.Piano = 1;
    return s;
}

checkdata::TEsitoStrisciaSolaio Verifica(const nubrel::TSolaiATrCont& s, TDatiStrisciaModello* dati = nullptr)
{
    const auto d = DatiStrisciaDaModello(ModelloTipiSolaio(), s, 1, 1, false);
    if (dati)
        *dati = d;
    return checkdata::CalcolaVerificaStrisciaSolaio(d.Calcolo, d.Verifica);
}

} // namespace

// The floor-type record keeps the joists, the girders, the given bars and
// the strengthening; an entry of an older archive (data version 0, whatever
// its bytes hold there) reads them as not given and is then current.
TEST(SolaiTipoModello, RecordDelTipoConIDatiEVersione)
{
    nubrel::TTipoSolaio t = TipoBase(12, 60, 12);
    t.Travetti = {1, 12, 12, 3500, 3000, 30, 4};
    t.Tralicci = {1, 16, 12, 4, 8, 8, 6, 1, 12, 45};
    t.Ferri.nB = 2;
    t.Ferri.dB = 12;
    t.Ferri.aG = 0.25f;
    t.Ferri.fB = 0.1f;
    t.Rinforzo.Tipo = 22;
    t.Rinforzo.SpessoreGetto = 50;
    t.Rinforzo.PrdAcciaio = 2000;
    const auto img = vantor2::ImmagineDi(t);
    const auto letto = vantor2::DaImmagine<nubrel::TTipoSolaio>(img);
    EXPECT_TRUE(letto == t);
    EXPECT_EQ(img.data()[448], nubrel::TTipoSolaio::VersioneDatiCorrente);

    auto vecchio = img;
    vecchio.data()[448] = 0;
    const auto v = vantor2::DaImmagine<nubrel::TTipoSolaio>(vecchio);
    EXPECT_TRUE(v.Travetti == nubrel::TTravettiSolaio{});
    EXPECT_TRUE(v.Tralicci == nubrel::TTralicciSolaio{});
    EXPECT_TRUE(v.Ferri == nubrel::TFerriSolaioDati{});
    EXPECT_TRUE(v.Rinforzo == nubrel::TRinforzoSolaioDati{});
    EXPECT_EQ(v.VersioneDati, nubrel::TTipoSolaio::VersioneDatiCorrente);
    EXPECT_EQ(v.Solaio.Nome, t.Solaio.Nome);
    EXPECT_FLOAT_EQ(v.G2, t.G2);
    // Written again, it is an entry of the current version.
    EXPECT_EQ(vantor2::ImmagineDi(v).data()[448], nubrel::TTipoSolaio::VersioneDatiCorrente);
    EXPECT_EQ(vantor2::VerificaLayout<nubrel::TTipoSolaio>(), "");
}

// Preferences never loaded ask for the least span moment q L² / 12, as the
// defaults and the calculation options do.
TEST(SolaiTipoModello, MomentoMinimoCampataPredefinito)
{
    // Copied out: the fields are packed.
    const int pref0 = checkdata::TPreferenzeVerifiche{}.Slu.Stc.MomMaxCamp;
    const int opz0 = checkdata::TOpzioniCalcoloPGA{}.Stc_MomMaxCamp;
    EXPECT_EQ(pref0, 12);
    EXPECT_EQ(pref0, opz0);
    TPreferenzeSolai pref;
    TDatiStrisciaModello d;
    Verifica(Campata(), &d);
    const int denominatore = d.Verifica.DenomCarichi;
    EXPECT_EQ(denominatore, 12);
}

// Prestressed joists (kind 12): the rib of the joists' width in the
// type's spacing; at mid-span the joists' declared moment per rib against
// MEd = q L² / 8 (hand: 210000 / 185625 = 1.13131), the rib's shear
// resistance their declared shear per rib (1800 daN against 1485).
TEST(SolaiTipoModello, TravettiPrecompressiDalTipo)
{
    TPreferenzeSolai pref;
    auto t = TipoBase(12, 60, 12);
    t.Travetti = {0, 12, 12, 3500, 3000, 30, 4};
    TTipoSolaioProva prova(ModelloTipiSolaio(), t, false);
    TDatiStrisciaModello d;
    const auto r = Verifica(Campata(), &d);
    ASSERT_EQ(r.Risultati.size(), 2u) << r.Messaggio;
    EXPECT_TRUE(d.Calcolo.TravettiCAP.Definito());
    EXPECT_FLOAT_EQ(d.Calcolo.TravettiCAP.Lap, 48);
    EXPECT_FLOAT_EQ(d.Calcolo.TravettiCAP.Hp, 20);
    const auto& e = r.Risultati[1];
    const auto& mezzo = e.dati_Slu[1];
    EXPECT_NEAR(mezzo.resistenze.MEd, 185625, 185625 * 1e-3);
    EXPECT_NEAR(mezzo.resistenze.Cs, 1.13131, 1.13131 * 1e-3);
    EXPECT_EQ(mezzo.nf1_in, 0); // no bars at mid-span: the joists carry it
    const auto& app = e.dati_Slu[0];
    EXPECT_NEAR(app.ControlloTaglio, 1800, 1e-2);
    EXPECT_NEAR(app.Tmax, 1485, 1485 * 1e-3);
    EXPECT_EQ(e.CodeErrorSluTaglio, 0);
    EXPECT_EQ(e.CodeErrorSluPreTensFless, 0);

    // Without the producer's values the rib is a cast one with its bars.
    t.Travetti = {};
    TTipoSolaioProva senza(ModelloTipiSolaio(), t, false);
    TDatiStrisciaModello d0;
    const auto r0 = Verifica(Campata(), &d0);
    ASSERT_EQ(r0.Risultati.size(), 2u);
    EXPECT_FALSE(d0.Calcolo.TravettiCAP.Definito());
    EXPECT_GT(r0.Risultati[1].dati_Slu[1].nf1_in, 0);
}

// Lattice girders (kind 4): the chords (2 x 8 mm and an added 12 mm bar at
// the bottom, the 8 mm top chord) are the rib's own steel. Under Q 200 they
// carry MEd = 154687.5 alone (hand MRd 179995.8, no extra bar); under Q 400
// (MEd 201562.5) one extra 8 mm bar (hand MRd 217964.4); 0.8 fcd under the
// 4 cm topping.
TEST(SolaiTipoModello, TralicciBarreProprieDellaNervatura)
{
    TPreferenzeSolai pref;
    auto t = TipoBase(4, 50, 12);
    t.Tralicci = {0, 16, 12, 4, 8, 8, 6, 1, 12, 45};
    TTipoSolaioProva prova(ModelloTipiSolaio(), t, false);
    struct TCaso {
        float Q;
        double MEd, MRd;
        int extra;
    };
    for (const TCaso c : {TCaso{200, 154687.5, 179995.8, 0}, TCaso{400, 201562.5, 217964.4, 1}}) {
        SCOPED_TRACE(c.Q);
        const auto r = Verifica(Campata(c.Q));
        ASSERT_EQ(r.Risultati.size(), 2u) << r.Messaggio;
        const auto& mezzo = r.Risultati[1].dati_Slu[1];
        EXPECT_EQ(mezzo.nf1_in, c.extra);
        EXPECT_EQ(r.Risultati[1].f1, 8);
        EXPECT_NEAR(mezzo.resistenze.MEd, c.MEd, c.MEd * 1e-3);
        EXPECT_NEAR(mezzo.resistenze.MRd, c.MRd, c.MRd * 2e-3);
        EXPECT_EQ(r.Risultati[1].CodeErrorSluPreTensFless, 0);
    }
    // Girders higher than the floor are refused with the reason.
    t.Tralicci.Htral = 30;
    TTipoSolaioProva alto(ModelloTipiSolaio(), t, false);
    EXPECT_THROW(DatiStrisciaDaModello(ModelloTipiSolaio(), Campata(), 1, 1, false), vantor::EMovra);
}

// An existing floor in an assessment: 2 x 12 bottom and 1 x 10 top given,
// a 5 cm topping connected by studs every 25 cm (slip modulus 15000
// daN/cm). Hand (EN 1995-1-1 Annex B): γ 0.168498, Ieff 26055.9 cm⁴ against
// the floor's 21333.3; the rare deflection 0.364384 cm (f/L 7.2877e-4)
// instead of 0.445048 without the topping's stiffness; the floor's share of
// MEd 154687.5 is 126650.8 with a tension of 2375.68 daN; the connectors'
// force at the support 475.136 daN, against the stud's 2000 daN (factor
// 4.20932).
TEST(SolaiTipoModello, SolaioEsistenteConSolettaCollaborante)
{
    TPreferenzeSolai pref;
    auto t = TipoBase(1, 50, 10);
    t.Ferri.nB = 2;
    t.Ferri.dB = 12;
    t.Ferri.nT = 1;
    t.Ferri.dT = 10;
    auto& r = t.Rinforzo;
    r.Tipo = 22;
    r.NumMat = 1;
    r.NumMatAcc = 1;
    r.SpessoreGetto = 50;
    r.BarrePerMetro = 5;
    r.FiRete = 8;
    r.PassoConnettori = 25;
    r.RigidezzaConnettore = 15000;
    r.FiConnettore = 12;
    r.HConnettore = 80;
    r.PrdAcciaio = 2000;
    {
        // In a new design the floor type's bars are not read: designed.
        TTipoSolaioProva progetto(ModelloTipiSolaio(), t, false);
        TDatiStrisciaModello d;
        Verifica(Campata(), &d);
        EXPECT_FALSE(d.Verifica.SolaioEsistente);
        EXPECT_FALSE(d.Calcolo.SolaioEsistente);
    }
    TTipoSolaioProva prova(ModelloTipiSolaio(), t, true);
    TDatiStrisciaModello d;
    const auto ris = Verifica(Campata(), &d);
    ASSERT_EQ(ris.Risultati.size(), 2u) << ris.Messaggio;
    EXPECT_TRUE(d.Verifica.SolaioEsistente);
    EXPECT_EQ(d.Verifica.FerriEsistenti.nB, 2);
    EXPECT_EQ(d.Verifica.Rinforzo.Tipo, 22);
    EXPECT_DOUBLE_EQ(d.Calcolo.Soletta.PassoConnettori, 25);
    const auto& e = ris.Risultati[1];
    EXPECT_NEAR(e.dati_Sle_defo[0].FrecciaRel2, 7.2877e-4, 7.2877e-4 * 2e-3);
    const auto& mezzo = e.dati_Slu[1];
    EXPECT_NEAR(mezzo.resistenze.MEd, 126650.8, 126650.8 * 2e-3);
    EXPECT_NEAR(mezzo.resistenze.NEd, 2375.68, 2375.68 * 2e-3);
    EXPECT_NEAR(e.dati_Slu[0].TScorrC, 475.136, 475.136 * 2e-3);
    EXPECT_NEAR(checkdata::RigidezzaSolettaCollaborante(d.Calcolo, 10, 40, 4, 20, 300000, 500), 26055.9, 0.1);
    // The stud's steel side (2000 daN, under the concrete side) governs.
    EXPECT_FLOAT_EQ(e.dati_Slu[0].PrdC, 2000);
    EXPECT_NEAR(e.dati_Slu[0].CsScorrC, 4.20932, 4.20932 * 2e-3);
    EXPECT_EQ(e.dati_Slu[0].EsitoScorrC, 0);
    {
        // A stud whose steel side is not given has no known resistance:
        // the connectors fail, never pass on the concrete side alone.
        auto senzaAcciaio = t;
        senzaAcciaio.Rinforzo.PrdAcciaio = 0;
        TTipoSolaioProva p0(ModelloTipiSolaio(), senzaAcciaio, true);
        const auto r0 = Verifica(Campata());
        ASSERT_EQ(r0.Risultati.size(), 2u) << r0.Messaggio;
        const auto& s0 = r0.Risultati[1].dati_Slu[0];
        EXPECT_FLOAT_EQ(s0.PrdC, 0);
        EXPECT_FLOAT_EQ(s0.CsScorrC, 0);
        EXPECT_EQ(s0.EsitoScorrC, 1);
    }

    // Without connectors' stiffness the data are refused, never checked as
    // if the topping were not there.
    t.Rinforzo.RigidezzaConnettore = 0;
    TTipoSolaioProva senza(ModelloTipiSolaio(), t, true);
    EXPECT_THROW(DatiStrisciaDaModello(ModelloTipiSolaio(), Campata(), 1, 1, false), vantor::EMovra);
}

// The strip's record checked by the run's checker with the same floor type
// gives the calculator's outcome and entries.
TEST(SolaiTipoModello, RecordDellaStrisciaNelRun)
{
    TPreferenzeSolai pref;
    auto t = TipoBase(12, 60, 12);
    t.Travetti = {0, 12, 12, 3500, 3000, 30, 4};
    TTipoSolaioProva prova(ModelloTipiSolaio(), t, false);
    const auto st = Campata();
    checkdata::TSolaiTraveContinua rec;
    rec.numAppoggi = 2;
    rec.appoggi[1] = st.Appoggi[1];
    rec.appoggi[2] = st.Appoggi[2];
    rec.NumMaterSolaio = 1;
    rec.TipoSolaio = 12;
    rec.Piano = 1;
    const auto img = vantor2::ImmagineDi(rec);
    std::vector<uint8_t> v(img.data(), img.data() + checkdata::TSolaiTraveContinua::Dimensione);
    TRisorseVerifica risorse(ModelloTipiSolaio(), "inesistente.calcolazione", 0, TTipoFaseVerifica::FaseVerSolai);
    const bool ok = VerificaStrisciaSolaioRecord(v, risorse);
    vantor::TImmagineByte<checkdata::TSolaiTraveContinua::Dimensione> out;
    std::memcpy(out.data(), v.data(), v.size());
    const auto letto = vantor2::DaImmagine<checkdata::TSolaiTraveContinua>(out);
    const auto r = Verifica(st);
    EXPECT_EQ(letto.NAste, 1);
    EXPECT_EQ(letto.EsitoVerifica, r.Esito);
    EXPECT_EQ(ok, r.Esito == checkdata::EV_OK);
    EXPECT_EQ(r.Esito, checkdata::EV_OK);
}

// An existing floor with a bonded FRP strip (100 mm, one ply of 0.165 mm,
// from 10 cm off each support face, the model's FRP material 1): the
// strip's area 100 x 0.1 x 0.165 x 0.1 = 0.165 cm² at the sections inside
// the window, none at the supports; the strengthened section resists more
// than the bars alone. An FRP number out of the materials is refused.
TEST(SolaiTipoModello, SolaioEsistenteConFrp)
{
    TPreferenzeSolai pref;
    auto t = TipoBase(1, 50, 10);
    t.Ferri.nB = 2;
    t.Ferri.dB = 12;
    t.Ferri.nT = 1;
    t.Ferri.dT = 10;
    double mrdSenza = 0;
    {
        TTipoSolaioProva senza(ModelloTipiSolaio(), t, true);
        const auto r = Verifica(Campata());
        ASSERT_EQ(r.Risultati.size(), 2u) << r.Messaggio;
        mrdSenza = r.Risultati[1].dati_Slu[1].resistenze.MRd;
        EXPECT_FLOAT_EQ(r.Risultati[1].dati_Slu[1].AfRinf, 0);
    }
    t.Rinforzo.Tipo = 20;
    t.Rinforzo.NumMat = 1;
    t.Rinforzo.Larghezza = 100;
    t.Rinforzo.NumStrati = 1;
    t.Rinforzo.Spessore = 0.165f;
    t.Rinforzo.DistInizio = 10;
    t.Rinforzo.DistFine = 10;
    {
        TTipoSolaioProva frp(ModelloTipiSolaio(), t, true);
        TDatiStrisciaModello d;
        const auto r = Verifica(Campata(), &d);
        ASSERT_EQ(r.Risultati.size(), 2u) << r.Messaggio;
        EXPECT_GT(d.Verifica.MaterRinforzo.EfGPa, 0);
        EXPECT_NEAR(r.Risultati[1].dati_Slu[1].AfRinf, 0.165, 1e-6);
        EXPECT_FLOAT_EQ(r.Risultati[1].dati_Slu[0].AfRinf, 0);
        EXPECT_GT(r.Risultati[1].dati_Slu[1].resistenze.MRd, mrdSenza);
    }
    t.Rinforzo.NumMat = 11;
    TTipoSolaioProva fuori(ModelloTipiSolaio(), t, true);
    EXPECT_THROW(DatiStrisciaDaModello(ModelloTipiSolaio(), Campata(), 1, 1, false), vantor::EMovra);
}

// A bonded FRP of an existing floor debonds by the strips' rules of beams
// (span 500 cm, rib 10 cm, strip 100 × 0.165 mm 10 cm from each support):
// at mid-span, both ends of the strip beyond the optimal bond length,
// intermediate debonding with kq 1.25 (distributed loads only), 1 under a
// span's point load; a strip ending 12 cm past mid-span, the end debonding
// over that bond length by the system of its FRP (impregnated in place kG
// 0.037 mm, preformed 0.023 mm) (riferimenti/solaio_frp_delaminazione.py).
TEST(SolaiTipoModello, SolaioEsistenteFrpDelaminazione)
{
    TPreferenzeSolai pref;
    auto& m = ModelloTipiSolaio();
    auto t = TipoBase(1, 50, 10);
    t.Ferri.nB = 2;
    t.Ferri.dB = 12;
    t.Ferri.nT = 1;
    t.Ferri.dT = 10;
    t.Rinforzo.Tipo = 20;
    t.Rinforzo.NumMat = 1;
    t.Rinforzo.Larghezza = 100;
    t.Rinforzo.NumStrati = 1;
    t.Rinforzo.Spessore = 0.165f;
    t.Rinforzo.DistInizio = 10;
    t.Rinforzo.DistFine = 10;
    struct TRipristina {
        nubrel::TInputMovra& m;
        vantor2::TMaterFrp f;
        ~TRipristina() { m.EditorMateriali.Frp(1) = f; }
    } ripristina{m, m.EditorMateriali.Frp(1)};
    struct TCaso {
        uint8_t sistema;
        float distFine, concentrato;
        double ffdd, eps;
    };
    for (const auto& c : {TCaso{vantor2::SistemaFrpImpregnatoInSitu, 10, 0, 16231.92, 7.58004},
                          TCaso{vantor2::SistemaFrpImpregnatoInSitu, 10, 500, 12985.54, 6.06403},
                          TCaso{vantor2::SistemaFrpPreformato, 10, 0, 16231.92, 7.58004},
                          TCaso{vantor2::SistemaFrpImpregnatoInSitu, 238, 0, 6634.987, 3.09843},
                          TCaso{vantor2::SistemaFrpPreformato, 238, 0, 5231.222, 2.44290}}) {
        SCOPED_TRACE(std::to_string(c.sistema) + " " + std::to_string(c.distFine) + " " +
                     std::to_string(c.concentrato));
        m.EditorMateriali.Frp(1).Sistema = c.sistema;
        t.Rinforzo.DistFine = c.distFine;
        TTipoSolaioProva p(m, t, true);
        auto d = DatiStrisciaDaModello(m, Campata(), 1, 1, false);
        EXPECT_DOUBLE_EQ(d.Verifica.MaterRinforzo.KG, checkdata::KGSistemaFrp(c.sistema));
        d.Calcolo.Solaio.CaricoConcCampata[1] = d.Verifica.Solaio.CaricoConcCampata[1] = c.concentrato;
        const auto r = checkdata::CalcolaVerificaStrisciaSolaio(d.Calcolo, d.Verifica);
        ASSERT_EQ(r.Risultati.size(), 2u) << r.Messaggio;
        const auto& s = r.Risultati[1].dati_Slu[1];
        EXPECT_NEAR(s.Ffdd, c.ffdd, 0.01);
        EXPECT_NEAR(s.Epsfdd, c.eps, 1e-5);
        EXPECT_FLOAT_EQ(r.Risultati[1].dati_Slu[0].Ffdd, 0); // beyond the strip
    }
}

// A strip resting on a beam the editor split rests on the piece under it:
// the beam on grid lines 1-2 (y = 0, x 0..500) split at x = 250, its second
// piece 60x40 against the first's 30x50; the beam on 4-5 (y = 450) whole.
// A strip at x = 375 crosses the second piece (support 60 wide, 40 deep: the
// face 30 cm off the axis, the clear span 450 - 30 - 15 = 405 cm), one at
// x = 125 the first (30 and 50 on both supports, clear span 420 cm); the
// results' reader takes the same widths. Before, both read the first piece:
// 30 cm where the real support is 60, the span 15 cm too long, the support
// section at the wrong face. Reference: riferimenti/solai_trave_spezzata.py.
TEST(SolaiTipoModello, AppoggioSulPezzoDellaTraveSpezzata)
{
    TPreferenzeSolai pref;
    nubrel::TInputMovra m;
    EdificioTipiSolaio(m);
    const int t = m.Travi.getNumTraveFF(1, 2, 1);
    ASSERT_GT(t, 0);
    const int secondo = modeleditor::SpezzaAsta(m, 1, m.Travi.Elem(1, t).NumAsta, {250, 0, 320}).NumAsta;
    ASSERT_GT(secondo, 0);
    ASSERT_EQ(m.AsteDellaTrave(1, t).size(), 2u);
    vantor2::TSezione s = m.EditorTipologie.Tipologia(m.Travi.Elem(1, t).Sezione);
    s.Nome = "Trave 60x40";
    s.D[1] = 60;
    s.D[2] = 40;
    m.GestioneAste.setTipSezione(1, secondo, m.AggiungiTipologia(s));
    const int c12 = m.Carichi.getNumCaricoFF(1, 2, 1), c45 = m.Carichi.getNumCaricoFF(4, 5, 1);
    ASSERT_GT(c12, 0);
    ASSERT_GT(c45, 0);
    const struct {
        float x;
        float larghezza1, altezza1, luceNetta;
    } casi[] = {{375, 60, 40, 405}, {125, 30, 50, 420}};
    for (const auto& k : casi) {
        SCOPED_TRACE(k.x);
        auto st = Campata();
        st.Appoggi[1].X = st.Appoggi[2].X = k.x;
        st.Appoggi[1].Y = 0;
        st.Appoggi[2].Y = 450;
        st.Appoggi[1].NumElemento = c12;
        st.Appoggi[2].NumElemento = c45;
        const auto d = DatiStrisciaDaModello(m, st, 1, 1, false);
        const auto& a = d.Calcolo.Solaio.Appoggi;
        EXPECT_FLOAT_EQ(a[1].Larghezza, k.larghezza1);
        EXPECT_FLOAT_EQ(a[1].AltezzaAppoggio, k.altezza1);
        EXPECT_FLOAT_EQ(a[2].Larghezza, 30);
        EXPECT_FLOAT_EQ(a[2].AltezzaAppoggio, 50);
        EXPECT_FLOAT_EQ(450 - a[1].Larghezza / 2 - a[2].Larghezza / 2, k.luceNetta);
        EXPECT_FLOAT_EQ(LarghezzaAppoggioSolai(m, 1, c12, k.x, 0), k.larghezza1);
    }
    // On the joint the piece met first along the line from the named one.
    EXPECT_FLOAT_EQ(LarghezzaAppoggioSolai(m, 1, c12, 250, 0), 30);
    // Off the line's ends the nearest piece.
    EXPECT_FLOAT_EQ(LarghezzaAppoggioSolai(m, 1, c12, 520, 0), 60);
}

// The check run hands each support's depth to the strip: the section height
// of the beam the strip rests on. Prestressed joists penetrate only into a
// support as deep as the floor (a flat beam): none into the example's deeper
// beams; into a 24 cm flat beam 80 cm wide they do, with two 8 mm anchorage
// bars at the top and at the bottom reaching half the support's width plus
// the penetration less 3 cm: by the joists' bond of the section-1 envelope
// (V 1247.4 daN, M 101 786 daN·cm), 101 786 / (0.9 · 22 · 30 · 4) = 42.84 cm
// less 5, rounded up: 38 cm, bars 80 / 2 + 38 - 3 = 75 cm
// (riferimenti/solai_tipo_modello.py, penetrazione).
TEST(SolaiTipoModello, TravettiNellaTraveASpessore)
{
    TPreferenzeSolai pref;
    auto t = TipoBase(12, 60, 12);
    t.Travetti = {0, 12, 12, 3500, 3000, 30, 4};
    auto& m = ModelloTipiSolaio();
    TTipoSolaioProva prova(m, t, false);
    auto s = Campata();
    s.Appoggi[1].NumElemento = m.Carichi.getNumCaricoFF(1, 2, 1);
    s.Appoggi[2].NumElemento = m.Carichi.getNumCaricoFF(4, 5, 1);
    ASSERT_GT(s.Appoggi[1].NumElemento, 0);
    ASSERT_GT(s.Appoggi[2].NumElemento, 0);
    int sezione = 0;
    for (int j = 1; j <= m.Travi.numElementi(1) && sezione == 0; ++j) {
        const auto b = m.Travi.getTrave(j, 1);
        if ((b.Filo1 == 1 && b.Filo2 == 2) || (b.Filo1 == 2 && b.Filo2 == 1))
            sezione = b.Sezione;
    }
    ASSERT_GT(sezione, 0);
    const vantor2::TSezione originale = m.EditorTipologie.Tipologia(sezione);
    const double h = originale.H[1] + originale.H[2] + originale.H[3] > 0
                         ? originale.H[1] + originale.H[2] + originale.H[3]
                         : originale.D[2];
    ASSERT_GT(h, 24);

    TDatiStrisciaModello d;
    auto r = Verifica(s, &d);
    ASSERT_EQ(r.Risultati.size(), 2u) << r.Messaggio;
    EXPECT_FLOAT_EQ(d.Calcolo.Solaio.Appoggi[1].AltezzaAppoggio, static_cast<float>(h));
    EXPECT_EQ(r.Risultati[1].num_AncoraggioSx, 0);
    EXPECT_EQ(r.Risultati[1].num_AncoraggioDx, 0);

    // The same beams as flat beams of the floor's depth.
    vantor2::TSezione piatta = originale;
    piatta.H = {};
    piatta.D[1] = 80;
    piatta.D[2] = 24;
    m.ModificaTipologia(sezione, piatta);
    r = Verifica(s, &d);
    m.ModificaTipologia(sezione, originale);
    ASSERT_EQ(r.Risultati.size(), 2u) << r.Messaggio;
    EXPECT_FLOAT_EQ(d.Calcolo.Solaio.Appoggi[1].AltezzaAppoggio, 24);
    const auto& e = r.Risultati[1];
    EXPECT_EQ(e.dfp_Sx, 38);
    EXPECT_EQ(e.dfp_Dx, 38);
    EXPECT_EQ(e.f1_Ancoraggi, 8);
    EXPECT_EQ(e.num_AncoraggioSx, 2);
    EXPECT_EQ(e.num_AncoraggioSx_inf, 2);
    EXPECT_EQ(e.lung_AncoraggioSx, 80 / 2 + e.dfp_Sx - 3);
    EXPECT_EQ(e.num_AncoraggioDx, 2);
    EXPECT_EQ(e.lung_AncoraggioDx, 80 / 2 + e.dfp_Dx - 3);
    // No beam under a support: no depth.
    s.Appoggi[1].NumElemento = 0;
    Verifica(s, &d);
    EXPECT_FLOAT_EQ(d.Calcolo.Solaio.Appoggi[1].AltezzaAppoggio, 0);
}

namespace {

// A floor strengthening type of the model's strengthening editor, kept for
// one test and taken away after it.
class TConsolidamentoProva {
public:
    TConsolidamentoProva(nubrel::TInputMovra& m, const vantor2::Consolidamento_Record& r)
        : m_(m), prima_(m.EditorConsolidamenti)
    {
        Numero = m_.EditorConsolidamenti.Aggiungi(r) + 1;
    }
    ~TConsolidamentoProva() { m_.EditorConsolidamenti = prima_; }
    int Numero = 0;

private:
    nubrel::TInputMovra& m_;
    vantor2::TForm_Editor_Tipologie_Consolidamento prima_;
};

// FRP strips 100 mm wide, one ply 0.165 mm thick, 10 cm short of both
// support faces, FRP material 1, as the strengthening editor keeps them.
vantor2::Consolidamento_Record FrpEditor(double spessore = 0.165)
{
    vantor2::Consolidamento_Record r;
    r.Nome = "FRP solaio";
    r.Tipo = 20;
    r.Spessore = 100;          // real 1: width (mm)
    r.NumMatCls = 1;           // byte 1: plies
    r.NumMatAcc = 1;           // byte 2: FRP material
    r.AreaResistente = spessore; // the double: ply thickness (mm)
    r.Larghezza = 10;          // real 2: free length at the start (cm)
    r.Passo = 10;              // real 3: free length at the end (cm)
    return r;
}

} // namespace

// The floor type's byte 438 names a floor strengthening of the model's
// strengthening editor: the existing floor is checked with it, as with the
// same FRP given in the floor type's own data; when both are given the
// named type wins; a number that names no floor strengthening (a beam's, or
// none of the list) leaves the floor type's own data.
TEST(SolaiTipoModello, ConsolidamentoDallEditorDelModello)
{
    TPreferenzeSolai pref;
    auto& m = ModelloTipiSolaio();
    auto t = TipoBase(1, 50, 10);
    t.Ferri.nB = 2;
    t.Ferri.dB = 12;
    t.Ferri.nT = 1;
    t.Ferri.dT = 10;
    auto proprio = t;
    proprio.Rinforzo.Tipo = 20;
    proprio.Rinforzo.NumMat = 1;
    proprio.Rinforzo.Larghezza = 100;
    proprio.Rinforzo.NumStrati = 1;
    proprio.Rinforzo.Spessore = 0.165f;
    proprio.Rinforzo.DistInizio = 10;
    proprio.Rinforzo.DistFine = 10;
    float mrdProprio = 0;
    {
        TTipoSolaioProva p(m, proprio, true);
        const auto r = Verifica(Campata());
        ASSERT_EQ(r.Risultati.size(), 2u) << r.Messaggio;
        mrdProprio = r.Risultati[1].dati_Slu[1].resistenze.MRd;
    }
    TConsolidamentoProva cons(m, FrpEditor());
    auto conTipo = t;
    conTipo.Consolidamento = static_cast<uint8_t>(cons.Numero);
    {
        bool daEditor = false;
        const auto r0 = RinforzoSolaioModello(m, conTipo, &daEditor);
        EXPECT_TRUE(daEditor);
        EXPECT_TRUE(r0 == proprio.Rinforzo);
        TTipoSolaioProva p(m, conTipo, true);
        const auto r = Verifica(Campata());
        ASSERT_EQ(r.Risultati.size(), 2u) << r.Messaggio;
        EXPECT_NEAR(r.Risultati[1].dati_Slu[1].AfRinf, 0.165, 1e-6);
        EXPECT_FLOAT_EQ(r.Risultati[1].dati_Slu[1].resistenze.MRd, mrdProprio);
    }
    // Both given: the type of the editor (0.165 mm), not the floor type's 0.33 mm.
    auto entrambi = proprio;
    entrambi.Rinforzo.Spessore = 0.33f;
    entrambi.Consolidamento = static_cast<uint8_t>(cons.Numero);
    {
        TTipoSolaioProva p(m, entrambi, true);
        const auto r = Verifica(Campata());
        ASSERT_EQ(r.Risultati.size(), 2u) << r.Messaggio;
        EXPECT_NEAR(r.Risultati[1].dati_Slu[1].AfRinf, 0.165, 1e-6);
    }
    // A beam strengthening (kind 16) or a number beyond the list: the floor
    // type's own 0.33 mm.
    vantor2::Consolidamento_Record trave;
    trave.Nome = "Rinforzo trave";
    trave.Tipo = vantor2::ctRinforzoInferioreTrave;
    TConsolidamentoProva altro(m, trave);
    for (const int n : {altro.Numero, altro.Numero + 5}) {
        SCOPED_TRACE(n);
        entrambi.Consolidamento = static_cast<uint8_t>(n);
        bool daEditor = true;
        const auto r0 = RinforzoSolaioModello(m, entrambi, &daEditor);
        EXPECT_FALSE(daEditor);
        EXPECT_FLOAT_EQ(r0.Spessore, 0.33f);
    }
}

// A connected topping named by the floor type: the kind-22 strengthening
// type's data reach the checks in their units (spacing mm -> cm), the mesh
// steel from its seventh byte, the floor's own bar steel when none.
TEST(SolaiTipoModello, SolettaDallEditorDelModello)
{
    auto& m = ModelloTipiSolaio();
    vantor2::Consolidamento_Record k;
    k.Nome = "Soletta";
    k.Tipo = 22;
    k.Spessore = 50;          // topping (mm)
    k.NumMatCls = 1;          // concrete
    k.NumMatAcc = 12;         // stud diameter (mm)
    k.TipoFibra = 60;         // stud height (mm)
    k.NumStrati = 5;          // mesh bars per metre
    k.Disposizione = 8;       // mesh diameter (mm)
    k.Byte7 = 2;              // mesh steel
    k.Passo = 250;            // stud spacing (mm)
    k.ModuloElastico = 1500;  // PRd of a stud (daN)
    k.R[1] = 40000;           // slip modulus (daN/cm)
    TConsolidamentoProva cons(m, k);
    auto t = TipoBase(1, 50, 10);
    t.Consolidamento = static_cast<uint8_t>(cons.Numero);
    auto r = RinforzoSolaioModello(m, t);
    EXPECT_EQ(r.Tipo, 22);
    EXPECT_FLOAT_EQ(r.SpessoreGetto, 50);
    EXPECT_EQ(r.NumMat, 1);
    EXPECT_EQ(r.NumMatAcc, 2);
    EXPECT_FLOAT_EQ(r.FiConnettore, 12);
    EXPECT_FLOAT_EQ(r.HConnettore, 60);
    EXPECT_FLOAT_EQ(r.PassoConnettori, 25);
    EXPECT_FLOAT_EQ(r.PrdAcciaio, 1500);
    EXPECT_FLOAT_EQ(r.RigidezzaConnettore, 40000);
    EXPECT_FLOAT_EQ(r.BarrePerMetro, 5);
    EXPECT_EQ(r.FiRete, 8);
    // The seventh byte survives the record's image.
    const auto img = vantor2::ImmagineDi(k);
    EXPECT_EQ(img.Get<uint8_t>(61), 2);
    EXPECT_TRUE(vantor2::DaImmagine<vantor2::Consolidamento_Record>(img) == k);
    vantor2::Consolidamento_Record senza = k;
    senza.Byte7 = 0;
    TConsolidamentoProva cons2(m, senza);
    t.Consolidamento = static_cast<uint8_t>(cons2.Numero);
    t.Solaio.NumMatAcc = 1;
    EXPECT_EQ(RinforzoSolaioModello(m, t).NumMatAcc, 1);
}
