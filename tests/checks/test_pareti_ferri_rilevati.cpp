// Existing walls checked, under an assessment, on the bars found on site
// where the wall is more than one plain piece: the piers of a wall with
// openings, each on its stretch of the wall's grids, its lintels on the
// grids over theirs; a regular wall of several model walls in a line on
// each model wall's own bars; a wall without found bars on the least bars
// the code asks. References: riferimenti/pareti_ferri_rilevati_tratti.py,
// riferimenti/pareti_travi_ferri_rilevati.py, riferimenti/pareti_ferri_minimi.py.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <numbers>
#include <string>
#include <tuple>
#include <vector>

#include "checkdata/records/UPreferenzeVerifiche.h"
#include "checkdata/records/UStruttureDatiVerifiche.h"
#include "checks/walls/UPareteCassero.h"
#include "checks/walls/UVerificaPareteAperture.h"
#include "checks/walls/UVerificaPareteCA.h"
#include "platform/nubrel/Inputmovra.h"

using namespace checks;

namespace {

using Z = nubrel::TFerriMuro;

// The script's record of a 500 cm wall: start zone 60 cm of 16/10
// (horizontal 10/10), middle 12/20 (8/20), end zone 50 cm of 14/12 (8/25).
Z FerriTreZone()
{
    Z f;
    f.NumMateriale = 1;
    f.LungZonaIni = 60;
    f.LungZonaFin = 50;
    f.Zone[Z::ZonaIniziale] = {10, 16, 10, 10};
    f.Zone[Z::ZonaCentrale] = {8, 12, 20, 20};
    f.Zone[Z::ZonaFinale] = {8, 14, 25, 12};
    return f;
}

Z FerriUnaZona(uint8_t fiO, uint8_t fiV, float passoO, float passoV)
{
    Z f;
    f.NumMateriale = 1;
    f.Zone[Z::ZonaCentrale] = {fiO, fiV, passoO, passoV};
    return f;
}

double AreaRighe(const TDatiPareteCA& d)
{
    double a = 0;
    for (std::size_t i = 0; i < d.PosizioniVerticali.size(); ++i)
        a += 2 * std::numbers::pi * std::pow(d.DiametroRigaVerticale(i) / 20.0, 2);
    return a;
}

TDatiPareteCA DatiEsistenti(double L)
{
    TDatiPareteCA d;
    d.L = L;
    d.t = 20;
    d.Copriferro = 3;
    d.fck = 250;
    d.fcd = 0.85 * 250 / 1.5;
    d.fyd = 4400 / 1.2;
    d.Es = 2e6;
    d.EpsUd = 0.054;
    d.Normativa = vantor::TNormativa::DM2018;
    d.Classe = 'N';
    d.Valutazione = true;
    d.hs = d.AltezzaInterpiano = 300;
    return d;
}

// Every piece, and the wall, at N 30 000 daN of compression, M 2e6 (or
// `M`), V 3000.
class TSollecitazioniRilevate : public ISollecitazioniMaschi {
public:
    double M = 2e6;
    void Riga(TMatriceSollMaschio& m, std::size_t n)
    {
        const std::vector<double> r1 = {0, 3000, 0, -30000, 0, M, 0};
        const std::vector<double> r2 = {0, -3000, 0, -30000, 0, -M, 0};
        m.assign(n, {std::vector<double>(7, 0.0), r1, r2});
    }
    void Sollecitazioni(int, corlin::TTipoVerifica, bool, bool, TMatriceSollMaschio& m) override { Riga(m, 2); }
    void SollecitazioniGruppo(const std::vector<int>&, corlin::TTipoVerifica, bool, TMatriceSollMaschio& m) override
    {
        Riga(m, 2);
    }
    TSollCondizioneMaschio SollecitazioniCondizione(int, int, corlin::TTipoVerifica) override { return {}; }
    void SollecitazioniPezzi(int, const std::vector<TPezzoMaschio>& pezzi, corlin::TTipoVerifica, bool,
                             TMatriceSollMaschio& m) override
    {
        Riga(m, 2 * pezzi.size());
    }
};

std::unique_ptr<nubrel::TInputMovra> ModelloEsistente(const std::vector<double>& fili, bool valutazione)
{
    auto m = std::make_unique<nubrel::TInputMovra>();
    for (double x : fili)
        m->AggiungiFiloFisso(x, 0);
    m->ImpostaPiano(1, "Piano 1", 300);
    m->ModificaMateriali([](vantor2::TEditorMaterialiDialog& e) {
        e.AcciaioArm(1) = vantor2::AcciaioB450C();
        e.AcciaioArm(1).fyk = static_cast<float>(4400 / 1.2);
        e.AcciaioArm(1).GammaS = 1;
        e.AcciaioArm(1).epsUk = 60;
        e.Cls(1) = vantor2::MaterClsDaClasse(25, 30);
    });
    m->ModificaDatiGenerali([&](nubrel::TStrutturaDatiGenerali& d) {
        d.Codici.TipoIntervento =
            valutazione ? nubrel::TTipoCalcoloIndicatore::Vulnerabilita : nubrel::TTipoCalcoloIndicatore::Progetto;
    });
    return m;
}

} // namespace

// A pier takes the part of the wall's record over its own length: the left
// pier [0, 200] of a 500 cm wall the start zone and the middle, the right
// one [300, 500] the middle and the end zone, a pier [20, 50] within the
// start zone that zone alone; rows, area and horizontal grid by the script.
TEST(PareteFerriRilevati, TrattiDelleZone)
{
    struct Caso {
        double da, a;
        std::size_t righe;
        std::size_t i;
        double xi, primo, ultimo, area;
        uint8_t fiO;
        double passoO;
    };
    const Caso casi[] = {
        {0, 200, 13, 5, 54.8, 4.8, 195.6, 39.961059, 8, 20},
        {300, 500, 11, 7, 159.5, 4.4, 195.5, 28.148670, 8, 25},
        {20, 50, 3, 1, 15, 4.8, 25.2, 3 * 2 * std::numbers::pi * 0.64, 10, 10},
    };
    for (const auto& k : casi) {
        SCOPED_TRACE(k.da);
        TDatiPareteCA d = DatiEsistenti(k.a - k.da);
        ASSERT_EQ(ArmatureRilevatePareteCA(FerriRilevatiTrattoPareteCA(FerriTreZone(), 500, k.da, k.a), d), 0);
        ASSERT_EQ(d.PosizioniVerticali.size(), k.righe);
        EXPECT_NEAR(d.PosizioniVerticali[k.i], k.xi, 1e-9);
        EXPECT_NEAR(d.PosizioniVerticali.front(), k.primo, 1e-9);
        EXPECT_NEAR(d.PosizioniVerticali.back(), k.ultimo, 1e-9);
        EXPECT_NEAR(AreaRighe(d), k.area, 1e-5);
        EXPECT_EQ(d.FiOrizzontali, k.fiO);
        EXPECT_DOUBLE_EQ(d.PassoOrizzontali, k.passoO);
    }
    // The whole length is the record itself.
    EXPECT_EQ(FerriRilevatiTrattoPareteCA(FerriTreZone(), 500, 0, 500), FerriTreZone());
}

// The wall 500 x 20 with a door 100 x 210 from 200, under an assessment:
// each pier checked on its found rows, nothing designed: MRd at N 30 000
// by the plane sections, the lesser of the moment's two signs (the rows
// are not their own mirror image): 10 591 042 (17 570 811 the other way)
// and 9 567 839 daN·cm (before, the right pier read 12 703 027, its dense
// end zone taken in tension whatever the sign); the lintel over the door
// on the wall's grids over its stretch (riferimenti/pareti_travi_ferri_rilevati.py:
// 2 Ø8 chords at d 66.6, stirrups 2 Ø12/20, MRd 220 947, VRd 38 637.4; before,
// refused with the found bars' code), failing its bending at M 2e6, so the
// wall fails, named in its messages. A new design of the same wall lays and
// checks its lintel.
TEST(PareteFerriRilevati, MaschiDellaPareteConAperture)
{
    auto verifica = [](bool valutazione, std::vector<std::string>& msg, TRisultatoPareteAperture& ris) {
        auto m = ModelloEsistente({0, 500}, valutazione);
        const int n = m->InserisciMuro(1, 2, 1, 20, 0, 1);
        m->Muri.setFerri(n, 1, FerriTreZone(), true);
        TSollecitazioniRilevate soll;
        TContestoPareti c;
        c.Modello = m.get();
        c.Sollecitazioni = &soll;
        nubrel::TMur muro;
        muro.X2 = 500;
        muro.Altezza = 300;
        muro.NumFori = 1;
        muro.Fori[1] = {200, 0, 100, 210};
        checkdata::TParete p;
        p.NewVer = true;
        p.Mater = checkdata::MatCA;
        p.Piano = 1;
        p.Elem.SettaLen(1);
        p.Elem.Id[1] = {m->Muri.getIdGlobale(1, n), 1, n};
        TDatiPareteCA d = DatiEsistenti(500);
        d.Valutazione = valutazione;
        return VerificaPareteCAAperture(c, p, muro, d, 1, corlin::TV_SLV, &msg, &ris);
    };
    std::vector<std::string> msg;
    TRisultatoPareteAperture ris;
    EXPECT_FALSE(verifica(true, msg, ris));
    ASSERT_EQ(ris.Maschi.size(), 4u);
    const struct {
        int righe;
        double area, MRd;
        double passoO;
    } maschi[] = {{13, 39.961059, 10591042, 20}, {11, 28.148670, 9567839, 25}};
    for (std::size_t k = 0; k < 4; ++k) {
        SCOPED_TRACE(k);
        const auto& r = ris.Maschi[k];
        const auto& a = maschi[k / 2];
        EXPECT_EQ(r.CodDati, 0);
        EXPECT_EQ(r.RigheVerticali, a.righe);
        EXPECT_NEAR(r.AreaVerticali, a.area, 1e-4);
        EXPECT_NEAR(r.NEd, 30000, 1e-6);
        EXPECT_NEAR(r.MRd, a.MRd, 0.005 * a.MRd);
        EXPECT_EQ(+r.FiOrizzontali, 8);
        EXPECT_DOUBLE_EQ(r.PassoOrizzontali, a.passoO);
    }
    ASSERT_FALSE(ris.Travi.empty());
    for (const auto& t : ris.Travi) {
        EXPECT_EQ(t.CodDati, 0);
        EXPECT_EQ(t.Codice, CodTraveFlessione);
        EXPECT_NEAR(t.d, 66.6, 1e-9);
        EXPECT_EQ(+t.FiLongitudinali, 8);
        EXPECT_EQ(+t.FiStaffe, 12);
        EXPECT_DOUBLE_EQ(t.PassoStaffe, 20);
        EXPECT_NEAR(t.MRd, 220947.0, 0.5);
        EXPECT_NEAR(t.VRd, 38637.4, 0.5);
    }
    bool nominata = false;
    for (const auto& s : msg)
        nominata = nominata || (s.find("architrave sopra l'apertura 1") != std::string::npos &&
                                s.find(TestoCodicePareteAperture(CodTraveFlessione)) != std::string::npos);
    EXPECT_TRUE(nominata);

    std::vector<std::string> msgP;
    TRisultatoPareteAperture progetto;
    verifica(false, msgP, progetto);
    ASSERT_FALSE(progetto.Travi.empty());
    for (const auto& t : progetto.Travi)
        EXPECT_EQ(t.CodDati, 0);
}

// A lintel 90 x 20 over a door 100 wide of an existing wall, on the wall's
// grids over its stretch (horizontal 8/20, vertical 12/20): chords of 2 Ø8
// at d 66.6 (one spacing inside the cover: the record keeps no height of
// the rows), stirrups 2 Ø12/20: MRd 220 947.0 daN·cm at N 0 (the lever
// arm's), 105 387.2 at 5 000 daN of tension by the plane sections, VRd
// 38 637.4 daN (cot θ 1.554415). A lintel 40 deep may hold one row only:
// refused, never passed. Reference: riferimenti/pareti_travi_ferri_rilevati.py.
TEST(PareteFerriRilevati, ArchitraveSuiFerriDellaParete)
{
    TDatiTraveAperture dt;
    dt.b = 20;
    dt.h = 90;
    dt.Luce = 100;
    dt.Copriferro = 3;
    dt.fck = 250;
    dt.fcd = 0.85 * 250 / 1.5;
    dt.fyd = 4400 / 1.2;
    dt.Es = 2e6;
    dt.EpsUd = 0.054;
    dt.Classe = 'N';
    const TFerriTraveRilevati f{8, 12, 20, 20};
    const struct {
        double N, M, V;
        uint8_t codice;
        double MRd, cf, ct;
    } casi[] = {
        {0, 150000, 20000, 0, 220947.0, 1.47298, 1.93187},
        {0, 300000, 20000, CodTraveFlessione, 220947.0, 0.736490, 1.93187},
        {0, 150000, 50000, CodTraveTaglio, 220947.0, 1.47298, 0.772748},
        {-5000, 150000, 20000, CodTraveFlessione, 105387.2, 0.702581, 1.93187},
    };
    for (const auto& k : casi) {
        SCOPED_TRACE(k.M + k.V + k.N);
        const auto r = VerificaTraveApertureRilevata(dt, f, {k.M, k.V, std::fabs(k.N), k.N, k.N});
        EXPECT_EQ(r.CodDati, 0);
        EXPECT_EQ(r.Codice, k.codice);
        EXPECT_NEAR(r.d, 66.6, 1e-9);
        EXPECT_NEAR(r.MRd, k.MRd, 0.5);
        EXPECT_NEAR(r.VRd, 38637.4, 0.5);
        EXPECT_NEAR(r.CotTeta, 1.554415, 1e-5);
        EXPECT_NEAR(r.CoeffFlessione, k.cf, 1e-4);
        EXPECT_NEAR(r.CoeffTaglio, k.ct, 1e-4);
    }
    dt.h = 40;
    EXPECT_EQ(AltezzaUtileTraveRilevata(40, 3, f), 0);
    const auto r = VerificaTraveApertureRilevata(dt, f, {150000, 20000, 0, 0, 0});
    EXPECT_EQ(r.CodDati, CodPareteCAFerriRilevati);
    EXPECT_FALSE(r.Verificata());
}

// The same lintel in a dissipative wall (class B, γRd 1.1): its capacity
// shear takes each end at the moment its section resists at the end's
// axial forces (riferimenti/trave_aperture_gerarchia_assiale.py): at N 0
// 7 078.05 (the lever arm's 4 860.83 before), under the analysis shear
// 20 000, factor 1.93187; with 500 kN of compression at both ends 43 401.31
// over the stirrups' 38 637.4: 0.890237, fails (the lever arm kept it
// at 1.93187). The bending keeps the lever arm's 220 947.0.
TEST(PareteFerriRilevati, ArchitraveGerarchiaConSforzoNormale)
{
    TDatiTraveAperture dt;
    dt.b = 20;
    dt.h = 90;
    dt.Luce = 100;
    dt.Copriferro = 3;
    dt.fck = 250;
    dt.fcd = 0.85 * 250 / 1.5;
    dt.fyd = 4400 / 1.2;
    dt.Es = 2e6;
    dt.EpsUd = 0.054;
    dt.Classe = 'B';
    dt.GerarchiaResistenze = true;
    dt.GammaRd = 1.1;
    const TFerriTraveRilevati f{8, 12, 20, 20};
    const struct {
        double N, VEdGerarchia, ct;
        uint8_t codice;
    } casi[] = {{0, 7078.05, 1.93187, 0}, {50000, 43401.31, 0.890237, CodTraveTaglio}};
    for (const auto& k : casi) {
        SCOPED_TRACE(k.N);
        dt.NAltroEstremo1 = dt.NAltroEstremo2 = k.N;
        const auto r = VerificaTraveApertureRilevata(dt, f, {150000, 20000, k.N, k.N, k.N});
        EXPECT_EQ(r.CodDati, 0);
        EXPECT_EQ(r.Codice, k.codice);
        EXPECT_NEAR(r.MRd, 220947.0, 0.5);
        EXPECT_NEAR(r.VEdGerarchia, k.VEdGerarchia, 0.0005 * k.VEdGerarchia);
        EXPECT_NEAR(r.VRd, 38637.4, 0.5);
        EXPECT_NEAR(r.CoeffTaglio, k.ct, 2e-4);
    }
}

// The same wall with a door 270 high: its lintel, 30 deep, may hold a
// single row of the 8/20 grid (d = 30 - 23.4 = 6.6 <= 15): refused, the
// wall fails, the message naming the lintel's own bars as the input that
// is missing.
TEST(PareteFerriRilevati, ArchitraveBassoRifiutato)
{
    auto m = ModelloEsistente({0, 500}, true);
    const int n = m->InserisciMuro(1, 2, 1, 20, 0, 1);
    m->Muri.setFerri(n, 1, FerriTreZone(), true);
    TSollecitazioniRilevate soll;
    TContestoPareti c;
    c.Modello = m.get();
    c.Sollecitazioni = &soll;
    nubrel::TMur muro;
    muro.X2 = 500;
    muro.Altezza = 300;
    muro.NumFori = 1;
    muro.Fori[1] = {200, 0, 100, 270};
    checkdata::TParete p;
    p.NewVer = true;
    p.Mater = checkdata::MatCA;
    p.Piano = 1;
    p.Elem.SettaLen(1);
    p.Elem.Id[1] = {m->Muri.getIdGlobale(1, n), 1, n};
    std::vector<std::string> msg;
    TRisultatoPareteAperture ris;
    EXPECT_FALSE(VerificaPareteCAAperture(c, p, muro, DatiEsistenti(500), 1, corlin::TV_SLV, &msg, &ris));
    ASSERT_FALSE(ris.Travi.empty());
    for (const auto& t : ris.Travi) {
        EXPECT_EQ(t.CodDati, CodPareteCAFerriRilevati);
        EXPECT_FALSE(t.Verificata());
    }
    bool nominata = false;
    for (const auto& s : msg)
        nominata = nominata || (s.find("architrave sopra l'apertura 1") != std::string::npos &&
                                s.find("mancano i ferri rilevati dell'architrave") != std::string::npos);
    EXPECT_TRUE(nominata);
}

// A regular wall of two model walls in a line, 200 + 200 (the second drawn
// from its far end): each stretch on its own wall's bars, the second's
// zones turned with it; at the joint the rows 9.1 cm apart are one, of the
// thinner bar: 21 rows, 56.485836 cm², the weaker horizontal grid 8/20.
// Bars found on one wall only refuse the wall; on none it takes the least
// bars the code asks (PareteFerriMinimi).
TEST(PareteFerriRilevati, PareteDiPiuMuriDelModello)
{
    auto m = ModelloEsistente({0, 200, 400}, true);
    const int n1 = m->InserisciMuro(1, 2, 1, 20, 0, 1);
    const int n2 = m->InserisciMuro(3, 2, 1, 20, 0, 1);
    m->Muri.setIndiceSef(n1, 1, 3);
    m->Muri.setIndiceSef(n2, 1, 4);
    checkdata::TParete p;
    p.Mater = checkdata::MatCA;
    p.Piano = 1;
    p.Luce = 400;
    p.Spess = 20;
    p.H = 300;
    p.Pf = {400, 0, 0};
    p.Elem.SettaLen(2);
    p.Elem.Id[1] = {m->Muri.getIdGlobale(1, n1), 1, n1};
    p.Elem.Id[2] = {m->Muri.getIdGlobale(1, n2), 1, n2};

    EXPECT_TRUE(TrattiRilevatiPareteCA(*m, p, 400).Tratti.empty());
    m->Muri.setFerri(n1, 1, FerriUnaZona(8, 14, 20, 17), true);
    const auto uno = TrattiRilevatiPareteCA(*m, p, 400);
    EXPECT_TRUE(uno.Tratti.empty());
    EXPECT_EQ(uno.Codice, CodPareteCAFerriRilevati);
    Z f2 = FerriUnaZona(10, 12, 15, 20);
    f2.LungZonaIni = 40; // at the second wall's own start, x = 400
    f2.Zone[Z::ZonaIniziale] = f2.Zone[Z::ZonaCentrale];
    m->Muri.setFerri(n2, 1, f2, true);
    const auto t = TrattiRilevatiPareteCA(*m, p, 400);
    ASSERT_EQ(t.Codice, 0);
    ASSERT_EQ(t.Tratti.size(), 2u);
    EXPECT_DOUBLE_EQ(t.Tratti[0].Da, 0);
    EXPECT_DOUBLE_EQ(t.Tratti[0].A, 200);
    EXPECT_DOUBLE_EQ(t.Tratti[1].Da, 200);
    EXPECT_DOUBLE_EQ(t.Tratti[1].A, 400);
    EXPECT_FLOAT_EQ(t.Tratti[1].Ferri.LungZonaFin, 40);
    EXPECT_FLOAT_EQ(t.Tratti[1].Ferri.LungZonaIni, 0);

    TDatiPareteCA d = DatiEsistenti(400);
    ASSERT_EQ(ArmatureRilevateTrattiPareteCA(t.Tratti, d), 0);
    ASSERT_EQ(d.PosizioniVerticali.size(), 21u);
    EXPECT_NEAR(d.PosizioniVerticali[11], 195.5, 1e-9);
    EXPECT_EQ(d.DiametroRigaVerticale(11), 12);
    EXPECT_NEAR(d.PosizioniVerticali.back(), 395.4, 1e-9);
    EXPECT_NEAR(AreaRighe(d), 56.485836, 1e-5);
    EXPECT_EQ(d.FiOrizzontali, 8);
    EXPECT_DOUBLE_EQ(d.PassoOrizzontali, 20);

    // The whole check reads them.
    auto pref = std::make_unique<checkdata::TPreferenzeVerifiche>();
    TSollecitazioniRilevate soll;
    TContestoPareti c;
    c.Modello = m.get();
    c.Preferenze = pref.get();
    c.Sollecitazioni = &soll;
    std::vector<TRisultatoSezionePareteCA> sez;
    VerificaPareteCA(c, p, corlin::TV_SLV, nullptr, &sez);
    ASSERT_EQ(sez.size(), 2u);
    for (const auto& r : sez) {
        EXPECT_EQ(r.CodDati, 0);
        EXPECT_NEAR(r.AreaVerticali, 56.485836, 1e-4);
        EXPECT_EQ(+r.FiOrizzontali, 8);
        EXPECT_DOUBLE_EQ(r.PassoOrizzontali, 20);
    }
}

// The found bars as single bars for the wall's fibre model: the record of
// the regular wall's three zones on a 300 x 20 wall gives its 19 rows as
// 38 bars at the faces of the check's own section.
TEST(PareteFerriRilevati, BarreSingolePerIlModelloAFibre)
{
    Z f;
    f.LungZonaIni = 60;
    f.LungZonaFin = 50;
    f.Zone[Z::ZonaIniziale] = {10, 16, 10, 10};
    f.Zone[Z::ZonaCentrale] = {8, 12, 20, 20};
    f.Zone[Z::ZonaFinale] = {8, 14, 15, 12};
    const auto b = BarreRilevatePareteCA(f, 300, 20, 3);
    ASSERT_EQ(b.Codice, 0);
    ASSERT_EQ(b.Barre.size(), 38u);
    EXPECT_NEAR(b.Barre.front().x, 4.8, 1e-5);
    EXPECT_NEAR(b.Barre[0].y, 4.6, 1e-5);
    EXPECT_NEAR(b.Barre[1].y, 15.4, 1e-5);
    EXPECT_EQ(b.Barre.front().Fi, 16);
    EXPECT_NEAR(b.Barre.back().x, 295.5, 1e-4);
    EXPECT_NEAR(b.Barre[36].y, 4.5, 1e-5);
    EXPECT_EQ(b.Barre.back().Fi, 14);
    EXPECT_EQ(b.FiOrizzontali, 8);
    EXPECT_DOUBLE_EQ(b.PassoOrizzontali, 20);
    // A record without its middle zone lays nothing.
    EXPECT_EQ(BarreRilevatePareteCA(Z{}, 300, 20, 3).Codice, CodPareteCAFerriRilevati);
    EXPECT_TRUE(BarreRilevatePareteCA(Z{}, 300, 20, 3).Barre.empty());
}

// The least bars of an existing wall without found bars (the record its
// check and the pushover lay): per wall L x t the rows laid, the end and
// middle zones' diameters and spacings, the horizontal grid; each end at
// least 1 % of its confined zone, the middle 0.2 %, rows no more than 30 cm
// apart, no more bars than the fibre section takes.
TEST(PareteFerriMinimi, DisposizioneDiNorma)
{
    struct Caso {
        double L, t;
        std::size_t righe;
        uint8_t fiE;
        double passoE;
        uint8_t fiM;
        double passoM;
        uint8_t fiO;
        double passoO;
    };
    const Caso casi[] = {
        {200, 20, 10, 14, 17.75, 10, 24.0, 8, 25},       {500, 30, 20, 20, 23.8, 12, 27.272727, 8, 16},
        {60, 25, 4, 16, 16.933333, 16, 16.933333, 8, 20}, {100, 30, 6, 18, 18.12, 18, 18.12, 8, 16},
        {1200, 40, 44, 26, 26.1, 14, 28.8, 8, 12},
    };
    for (const auto& k : casi) {
        SCOPED_TRACE(k.L);
        const Z f = FerriMinimiPareteCA(k.L, k.t, 3);
        ASSERT_TRUE(f.Presenti());
        const bool treZone = f.LungZonaIni > 0;
        const auto& e = f.Zone[treZone ? Z::ZonaIniziale : Z::ZonaCentrale];
        const auto& c = f.Zone[Z::ZonaCentrale];
        EXPECT_EQ(e.FiVert, k.fiE);
        EXPECT_NEAR(e.PassoVert, k.passoE * (1 - 1e-5), 1e-4);
        EXPECT_EQ(c.FiVert, k.fiM);
        EXPECT_NEAR(c.PassoVert, k.passoM * (1 - 1e-5), 1e-4);
        EXPECT_EQ(c.FiOrizz, k.fiO);
        EXPECT_FLOAT_EQ(c.PassoOrizz, static_cast<float>(k.passoO));
        TDatiPareteCA d = DatiEsistenti(k.L);
        d.t = k.t;
        ASSERT_EQ(ArmatureRilevatePareteCA(f, d), 0);
        ASSERT_EQ(d.PosizioniVerticali.size(), k.righe);
        if (k.L == 200) {
            EXPECT_NEAR(d.PosizioniVerticali[0], 4.5, 1e-9);
            EXPECT_NEAR(d.PosizioniVerticali[3], 64.0, 1e-3); // the first middle row
        }
        const double lc = std::min(std::max(0.2 * k.L, 1.5 * k.t), k.L / 2);
        double sx = 0, dx = 0, tutto = 0;
        for (std::size_t i = 0; i < d.PosizioniVerticali.size(); ++i) {
            const double x = d.PosizioniVerticali[i];
            const double a = 2 * std::numbers::pi * std::pow(d.DiametroRigaVerticale(i) / 20.0, 2);
            tutto += a;
            sx += x <= lc ? a : 0;
            dx += x >= k.L - lc ? a : 0;
            if (i > 0)
                EXPECT_LE(x - d.PosizioniVerticali[i - 1], 30 + 1e-3) << i;
        }
        EXPECT_GE(sx, 0.01 * lc * k.t);
        EXPECT_GE(dx, 0.01 * lc * k.t);
        if (treZone)
            EXPECT_GE(tutto - sx - dx, 0.002 * (k.L - 2 * lc) * k.t);
        const auto b = BarreRilevatePareteCA(f, k.L, k.t, 3);
        EXPECT_EQ(b.Barre.size(), 2 * k.righe);
        EXPECT_LE(b.Barre.size(), 100u);
    }
    // No wall, no bars; a wall too short for its end rows neither.
    EXPECT_FALSE(FerriMinimiPareteCA(0, 20, 3).Presenti());
    EXPECT_FALSE(FerriMinimiPareteCA(200, std::nan(""), 3).Presenti());
    EXPECT_FALSE(FerriMinimiPareteCA(8, 20, 3).Presenti());
}

// An existing regular wall 200 x 20 without found bars, under an
// assessment: checked on the least bars, 10 rows (3 Ø14 at each end, 4 Ø10
// between), 24.755750 cm², Ø8/25; MRd at N 30 000 daN 10 334 791 daN·cm by
// the plane sections: at M 6e6 it passes (1.722), at 12e6 it fails (0.861),
// the message saying which bars it took. Before, its bars were designed for
// the demand and it passed at any moment, as a new design of it still does.
TEST(PareteFerriMinimi, PareteEsistenteVerificataSulMinimo)
{
    auto verifica = [](bool valutazione, double M, bool nuova, std::vector<std::string>& msg,
                       std::vector<TRisultatoSezionePareteCA>& sez) {
        auto m = ModelloEsistente({0, 200}, valutazione);
        const int n = m->InserisciMuro(1, 2, 1, 20, 0, 1);
        m->Muri.setIndiceSef(n, 1, 3);
        auto pref = std::make_unique<checkdata::TPreferenzeVerifiche>();
        TSollecitazioniRilevate soll;
        soll.M = M;
        TContestoPareti c;
        c.Modello = m.get();
        c.Preferenze = pref.get();
        c.Sollecitazioni = &soll;
        checkdata::TParete p;
        p.Mater = checkdata::MatCA;
        p.NewVer = nuova;
        p.Piano = 1;
        p.Luce = 200;
        p.Spess = 20;
        p.H = 300;
        p.Pf = {200, 0, 0};
        p.Elem.SettaLen(1);
        p.Elem.Id[1] = {m->Muri.getIdGlobale(1, n), 1, n};
        return VerificaPareteCA(c, p, corlin::TV_SLV, &msg, &sez);
    };
    for (const bool nuova : {false, true}) {
        SCOPED_TRACE(nuova);
        for (const auto& [M, passa, coeff] : {std::tuple{6e6, true, 1.722}, std::tuple{12e6, false, 0.861}}) {
            SCOPED_TRACE(M);
            std::vector<std::string> msg;
            std::vector<TRisultatoSezionePareteCA> sez;
            EXPECT_EQ(verifica(true, M, nuova, msg, sez), passa);
            ASSERT_EQ(sez.size(), 2u);
            for (const auto& r : sez) {
                EXPECT_EQ(r.CodDati, 0);
                EXPECT_NEAR(r.AreaVerticali, 24.755750, 1e-4);
                EXPECT_EQ(+r.FiOrizzontali, 8);
                EXPECT_DOUBLE_EQ(r.PassoOrizzontali, 25);
                EXPECT_NEAR(r.NEd, 30000, 1e-6);
                EXPECT_NEAR(r.MRd, 10334791, 0.005 * 10334791);
                EXPECT_NEAR(r.MRd / M, coeff, 0.005 * coeff);
                EXPECT_EQ(r.CodFlessione, passa ? 0 : CodPareteCAFlessione);
            }
            bool nota = false;
            for (const auto& s : msg)
                nota = nota || s.find(NotaFerriMinimiPareteCA()) != std::string::npos;
            EXPECT_TRUE(nota);
        }
        // A new design lays the bars its demand asks.
        std::vector<std::string> msg;
        std::vector<TRisultatoSezionePareteCA> sez;
        verifica(false, 12e6, nuova, msg, sez);
        ASSERT_EQ(sez.size(), 2u);
        EXPECT_EQ(sez[0].CodFlessione, 0);
        for (const auto& s : msg)
            EXPECT_EQ(s.find(NotaFerriMinimiPareteCA()), std::string::npos);
    }
}

// The wall 500 x 20 with a door from 200 to 300, existing, without found
// bars: each pier on its stretch of the whole wall's least bars, 8 rows,
// 24.818582 cm², nothing designed, its lintel on the same grids; the
// message names the bars taken.
TEST(PareteFerriMinimi, MaschiDellaPareteConAperture)
{
    auto m = ModelloEsistente({0, 500}, true);
    const int n = m->InserisciMuro(1, 2, 1, 20, 0, 1);
    TSollecitazioniRilevate soll;
    TContestoPareti c;
    c.Modello = m.get();
    c.Sollecitazioni = &soll;
    nubrel::TMur muro;
    muro.X2 = 500;
    muro.Altezza = 300;
    muro.NumFori = 1;
    muro.Fori[1] = {200, 0, 100, 210};
    checkdata::TParete p;
    p.NewVer = true;
    p.Mater = checkdata::MatCA;
    p.Piano = 1;
    p.Elem.SettaLen(1);
    p.Elem.Id[1] = {m->Muri.getIdGlobale(1, n), 1, n};
    std::vector<std::string> msg;
    TRisultatoPareteAperture ris;
    VerificaPareteCAAperture(c, p, muro, DatiEsistenti(500), 1, corlin::TV_SLV, &msg, &ris);
    ASSERT_EQ(ris.Maschi.size(), 4u);
    for (const auto& r : ris.Maschi) {
        EXPECT_EQ(r.CodDati, 0);
        EXPECT_EQ(r.RigheVerticali, 8);
        EXPECT_NEAR(r.AreaVerticali, 24.818582, 1e-4);
        EXPECT_EQ(+r.FiOrizzontali, 8);
        EXPECT_DOUBLE_EQ(r.PassoOrizzontali, 25);
    }
    // The lintel on the same grids: stirrups the middle's Ø10 at 27.272727,
    // chords of 2 Ø8 at 61.6.
    ASSERT_FALSE(ris.Travi.empty());
    for (const auto& t : ris.Travi) {
        EXPECT_EQ(t.CodDati, 0);
        EXPECT_EQ(+t.FiStaffe, 10);
        EXPECT_NEAR(t.PassoStaffe, 27.272727, 1e-3);
        EXPECT_NEAR(t.d, 61.6, 1e-9);
    }
    bool nota = false;
    for (const auto& s : msg)
        nota = nota || s.find(NotaFerriMinimiPareteCA()) != std::string::npos;
    EXPECT_TRUE(nota);
}

// A block-formwork wall 270 x 30 with a door from 90 to 180, existing,
// without found bars: its piers on the block's least bars, 12 mm two a core
// and 8 mm in the courses (riferimenti/pareti_cassero_esistenti.py), its
// lintel on the same, whatever its demand; a new design of it at M 2e7
// raises the cores' bars.
TEST(PareteFerriMinimi, PareteABlocchiEsistente)
{
    auto verifica = [](bool valutazione, double M, std::vector<std::string>& msg, TRisultatoPareteAperture& ris) {
        auto m = ModelloEsistente({0, 270}, valutazione);
        const int n = m->InserisciMuro(1, 2, 1, 30, 0, 1);
        vantor2::TBloccoCassero b;
        b.Versione = vantor2::TBloccoCassero::VersioneCorrente;
        b.L = 450;
        b.T = 300;
        b.I = 50;
        b.S = 250;
        b.IsoLung = 150;
        b.a = 60;
        b.b = 80;
        b.Barre = 2;
        b.FiVertMin = 12;
        b.FiVertMax = 16;
        b.FiOrizMin = 8;
        b.FiOrizMax = 10;
        vantor2::TTipoMuraturaArmata tipo;
        tipo.Nome = "Blocco cassero 30";
        tipo.Tipo = vantor2::TTipoMuraturaArmata::TipoBloccoCassero;
        tipo.Cassero = b;
        nubrel::TMur muro;
        muro.TipoMuraturaArmata = m->TipiMuraturaArmata.Aggiungi(tipo);
        muro.X2 = 270;
        muro.Altezza = 300;
        muro.NumFori = 1;
        muro.Fori[1] = {90, 0, 90, 210};
        TSollecitazioniRilevate soll;
        soll.M = M;
        TContestoPareti c;
        c.Modello = m.get();
        c.Sollecitazioni = &soll;
        checkdata::TParete p;
        p.NewVer = true;
        p.Mater = checkdata::MatCA;
        p.Piano = 1;
        p.Elem.SettaLen(1);
        p.Elem.Id[1] = {m->Muri.getIdGlobale(1, n), 1, n};
        TDatiPareteCA d = DatiEsistenti(270);
        d.t = 30;
        d.Valutazione = valutazione;
        return VerificaPareteCAAperture(c, p, muro, d, 1, corlin::TV_SLV, &msg, &ris);
    };
    std::vector<std::string> msg;
    TRisultatoPareteAperture ris;
    verifica(true, 2e7, msg, ris);
    ASSERT_EQ(ris.Cassero.size(), 2u);
    for (const auto& r : ris.Cassero) {
        EXPECT_EQ(r.CodDati, 0);
        EXPECT_EQ(r.FiVerticali, 12);
        EXPECT_EQ(r.FiOrizzontali, 8);
        EXPECT_EQ(r.CodLimiti, 0);
    }
    bool nota = false;
    for (const auto& s : msg)
        nota = nota || s.find(NotaFerriMinimiPareteCA()) != std::string::npos;
    EXPECT_TRUE(nota);
    std::vector<std::string> msgP;
    TRisultatoPareteAperture progetto;
    verifica(false, 2e7, msgP, progetto);
    ASSERT_EQ(progetto.Cassero.size(), 2u);
    EXPECT_GT(progetto.Cassero[0].FiVerticali, 12);
}
