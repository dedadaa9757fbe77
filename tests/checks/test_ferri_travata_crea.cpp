// The bar list of beam lines from the bars the check run designed: the
// span records keep the bars of each face at every check section (round
// trip, older records), the span window's domain of a section against the
// resisting moment worked by hand (riferimenti/dominio_campata.py), and the
// framed example's two-span line and a three-span line laid through
// CreaFerriTravata: every check section covered, no lap inside a critical
// zone, the same list run to run, the schedule's steel weight equal to the
// bars' lengths times their weight per metre (riferimenti/ferri_travata.py).
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <filesystem>
#include <memory>
#include <thread>

#include "checkdata/preparation/UPreparaSezioniCampata.h"
#include "checkdata/records/UDistintaFerri.h"
#include "checkdata/records/UPreferenzeVerifiche.h"
#include "checkdata/records/UStruttureDatiVerifiche.h"
#include "checks/bars/UDistinteFerri.h"
#include "checks/sections/UFerriFacceCampata.h"
#include "checks/bars/UFerriTravata.h"
#include "checks/bars/UFerriTravata_Campata.h"
#include "checks/generation/UGeneraElementiVerifiche.h"
#include "checks/results/UPreparaDatiGraficizzazione.h"
#include "checks/results/URisultatiElementi.h"
#include "checks/run/UVerifiche.h"
#include "checks/contract/UVerificheFamiglie.h"
#include "checks/sections/UVerificheSLU2.h"
#include "checks/esempio_calcolato.h"
#include "checks/esempio_condiviso.h"
#include "platform/nubrel/EsempioEdificio.h"
#include "platform/vantor/Errori.h"
#include "platform/vantor/Flussi.h"
#include "prefs/UCampiPiano.h"

using namespace checks;
namespace fs = std::filesystem;

namespace {

// The framed example calculated and checked once: its span records hold the
// bars the run designed.
struct TEsempioCrea {
    std::unique_ptr<esempio_test::TEsempioCalcolato> E;
    TGiornaleVerifiche Giornale;
    bool Pronto = false;
};

TEsempioCrea& EsempioCrea()
{
    static TEsempioCrea t;
    if (!t.E) {
        t.E = esempio_test::EsempioCondiviso("ferri_travata_crea");
        if (!t.E->Riuscito)
            return t;
        checkdata::ImpostaNomeFileTmp(t.E->Base);
        GeneraElementiVerifiche(t.E->Modello, *t.E->Calcolo.GetPSefInput(), t.E->Calcolo, nullptr, 0);
        GeneraDatiGraficizzazione(t.E->Modello, 0);
        TMotoreVerifiche mv(t.E->Modello, t.E->Base, t.E->Base + ".calcolazione");
        mv.NumThread = 2;
        mv.Giornale = &t.Giornale;
        mv.Esegui(false);
        checkdata::ImpostaNomeFileTmp(t.E->Base);
        t.Pronto = true;
    }
    return t;
}

// The beam steel of every storey as the bar list wants it named, restored
// at the end of the scope.
struct TAcciaioTravi {
    std::vector<checkdata::TPreferenzeVerifichePiano> Prima;
    TAcciaioTravi()
    {
        auto& pref = checkdata::PreferenzeVerifiche();
        Prima.assign(std::begin(pref.Piano), std::end(pref.Piano));
        for (auto& b : pref.Piano)
            b.b[prefs::piano::Tra_CA_Lon_Mat] = 1;
    }
    ~TAcciaioTravi() { std::copy(Prima.begin(), Prima.end(), std::begin(checkdata::PreferenzeVerifiche().Piano)); }
};

bool FerroSuperiore(uint8_t t)
{
    using namespace checkdata;
    return t == TF_DirittoSup || t == TF_MonconeSupSx || t == TF_MonconeSupDx || t == TF_DirittoAlaSup;
}
bool FerroInferiore(uint8_t t)
{
    using namespace checkdata;
    return t == TF_DirittoInf || t == TF_MonconeInfSx || t == TF_MonconeInfDx || t == TF_DirittoAlaInf;
}

// Horizontal extent and level of a bar's longest horizontal leg.
struct TTrattoFerro {
    float X0 = 0, X1 = 0, Y = 0;
};
TTrattoFerro TrattoFerro(const checkdata::TFerroTravata& f)
{
    TTrattoFerro t;
    float migliore = -1;
    for (int k = 1; k < f.Nv; ++k) {
        const auto& a = f.Vertici[static_cast<std::size_t>(k)];
        const auto& b = f.Vertici[static_cast<std::size_t>(k + 1)];
        if (std::fabs(a.y - b.y) < 0.5f && std::fabs(b.x - a.x) > migliore) {
            migliore = std::fabs(b.x - a.x);
            t = {std::min(a.x, b.x), std::max(a.x, b.x), a.y};
        }
    }
    return t;
}

double LunghezzaMm(const checkdata::TFerroTravata& f)
{
    double l = 0;
    for (int k = 1; k < f.Nv; ++k) {
        const auto& a = f.Vertici[static_cast<std::size_t>(k)];
        const auto& b = f.Vertici[static_cast<std::size_t>(k + 1)];
        l += std::hypot(double(b.x) - a.x, double(b.y) - a.y);
    }
    return l;
}

// Weight per metre (kg/m) of the diameters a beam takes, worked by hand in
// riferimenti/ferri_travata.py (area times 7850 kg/m3).
double PesoMetroAMano(int fi)
{
    switch (fi) {
    case 8: return 0.394584;
    case 10: return 0.616538;
    case 12: return 0.887814;
    case 14: return 1.208414;
    case 16: return 1.578336;
    case 18: return 1.997582;
    case 20: return 2.466150;
    case 22: return 2.984042;
    case 24: return 3.551256;
    default: ADD_FAILURE() << "diameter " << fi << " not in the hand table"; return 0;
    }
}

// The properties every laid line must have; the bars at each check section
// counted per face against what the families ask.
void ControllaLinea(const nubrel::TInputMovra& m, const checkdata::TTravata& t, const TArrayFerroTravata& ferri)
{
    checkdata::TCampata::FileApri(false);
    const auto fam = LeggiFamiglieTravata(m, t, false);
    checkdata::TCampata::FileChiudi();
    const auto& l = fam.Angolo;
    ASSERT_FALSE(l.Campate.empty());
    std::size_t sezioni = 0;
    // A section on the axis of an end support narrower than the beam's
    // cover is served where the beam ends, less the cover.
    const float xs = l.Campate.front().Xi - l.Appoggi.front() / 2 + l.Copriferro;
    const float xe = l.Campate.back().Xf + l.Appoggi.back() / 2 - l.Copriferro;
    for (std::size_t v = 0; v < l.Campate.size(); ++v) {
        const auto& c = l.Campate[v];
        for (std::size_t j = 0; j < c.Sezioni.size(); ++j) {
            const float x = std::clamp(c.Sezioni[j].X, xs, xe);
            const int32_t sup = c.Sezioni[j].Sup + fam.Continui.Campate[v].Sezioni[j].Sup +
                                fam.Aggiunti.Campate[v].Sezioni[j].Sup;
            const int32_t inf = c.Sezioni[j].Inf + fam.Continui.Campate[v].Sezioni[j].Inf +
                                fam.Aggiunti.Campate[v].Sezioni[j].Inf;
            int32_t posSup = 0, posInf = 0;
            for (const auto& f : ferri) {
                const auto tr = TrattoFerro(f);
                if (x < tr.X0 - 0.5f || x > tr.X1 + 0.5f)
                    continue;
                if (FerroSuperiore(f.TipoFerro))
                    posSup += f.Num;
                if (FerroInferiore(f.TipoFerro))
                    posInf += f.Num;
            }
            EXPECT_GE(posSup, sup) << "span " << v << " section at " << x << " mm";
            EXPECT_GE(posInf, inf) << "span " << v << " section at " << x << " mm";
            ++sezioni;
        }
    }
    EXPECT_GT(sezioni, 0u);
    // Laps: two pieces of one run of bars (one face, one level, as many
    // bars of one diameter), each running past the other's end by no more
    // than twice a lap (two bars of a count that overlap further are two
    // runs side by side). Their overlap must stay clear of every support and
    // of the critical zones beside it.
    std::vector<std::pair<float, float>> vietate;
    const std::size_t nc = l.Campate.size();
    for (std::size_t k = 0; k <= nc; ++k) {
        const float asse = k < nc ? l.Campate[k].Xi : l.Campate[nc - 1].Xf;
        const float sx = k > 0 ? l.Campate[k - 1].ZonaCritica : 0.0f;
        const float dx = k < nc ? l.Campate[k].ZonaCritica : 0.0f;
        vietate.emplace_back(asse - l.Appoggi[k] / 2 - sx, asse + l.Appoggi[k] / 2 + dx);
    }
    int sovrapposizioni = 0;
    for (std::size_t i = 0; i < ferri.size(); ++i)
        for (std::size_t j = 0; j < ferri.size(); ++j) {
            const auto& a = ferri[i];
            const auto& b = ferri[j];
            if (i == j || a.Num != b.Num || a.fi != b.fi || FerroSuperiore(a.TipoFerro) != FerroSuperiore(b.TipoFerro) ||
                FerroInferiore(a.TipoFerro) != FerroInferiore(b.TipoFerro) ||
                !(FerroSuperiore(a.TipoFerro) || FerroInferiore(a.TipoFerro)))
                continue;
            const auto ta = TrattoFerro(a), tb = TrattoFerro(b);
            if (std::fabs(ta.Y - tb.Y) > 5.0f || !(ta.X0 + 1 < tb.X0 && tb.X0 + 1 < ta.X1 && ta.X1 + 1 < tb.X1))
                continue;
            // Lap length l0 (EN 1992-1-1 8.7.3, alpha6 = 1.5 with every bar of
            // the run lapped at one place), in the bond of the bar's depth
            // (poor for the top bars of a beam deeper than 250 mm plus their
            // cover) with the two pieces in contact (cd 0, alpha2 = 1): the
            // code's rules, worked by hand in riferimenti/ancoraggi_barre.py.
            const float xm = (tb.X0 + ta.X1) / 2;
            std::size_t vl = 0;
            while (vl + 1 < nc && xm > l.Campate[vl].Xf)
                ++vl;
            const auto& cl = l.Campate[vl];
            const auto barra =
                AncoraggioBarraLinea(l, vl, a.fi, -ta.Y, FerroSuperiore(a.TipoFerro) ? 1 : 2, false);
            const float l0 = LunghezzaSovrapposizione(a.fi, cl.Mat, BarraSovrapposta(barra));
            if (ta.X1 - tb.X0 > 2 * std::max(l0, 1.5f * l.NumDiametri * a.fi))
                continue;
            ++sovrapposizioni;
            EXPECT_GE(ta.X1 - tb.X0, l0 - 1.0f) << "lap " << tb.X0 << "-" << ta.X1 << " mm";
            for (const auto& [za, zb] : vietate)
                EXPECT_FALSE(tb.X0 < zb && ta.X1 > za)
                    << "lap " << tb.X0 << "-" << ta.X1 << " mm within " << za << "-" << zb << " mm";
        }
    // A stub reaches an anchorage length (good bond, the shortest) past the
    // eighth of the span its stations cover from the support it sits on.
    for (const auto& f : ferri) {
        using namespace checkdata;
        if (f.TipoFerro < TF_MonconeSupSx || f.TipoFerro > TF_MonconeInfDx)
            continue;
        const auto tr = TrattoFerro(f);
        for (std::size_t v = 0; v < nc; ++v) {
            const auto& c = l.Campate[v];
            const float oltre = (c.Xf - c.Xi) / 8 + LunghezzaAncoraggio(f.fi, c.Mat, true) - 1.0f;
            if (tr.X0 <= c.Xi + 1 && tr.X1 > c.Xi + 1 && tr.X1 < c.Xf - 1) {
                EXPECT_GE(tr.X1 - c.Xi, std::min(oltre, c.Xf - c.Xi)) << "stub " << tr.X0 << "-" << tr.X1;
            }
            if (tr.X1 >= c.Xf - 1 && tr.X0 < c.Xf - 1 && tr.X0 > c.Xi + 1) {
                EXPECT_GE(c.Xf - tr.X0, std::min(oltre, c.Xf - c.Xi)) << "stub " << tr.X0 << "-" << tr.X1;
            }
        }
    }
    std::printf("line of %zu spans: %zu sections, %zu bar records, %d laps\n", nc, sezioni, ferri.size(),
                sovrapposizioni);
}

void ControllaStessaLista(const TArrayFerroTravata& a, const TArrayFerroTravata& b)
{
    ASSERT_EQ(a.size(), b.size());
    for (std::size_t i = 0; i < a.size(); ++i) {
        EXPECT_EQ(a[i].Num, b[i].Num);
        EXPECT_EQ(a[i].fi, b[i].fi);
        EXPECT_EQ(a[i].TipoFerro, b[i].TipoFerro);
        ASSERT_EQ(a[i].Nv, b[i].Nv);
        for (int k = 1; k <= a[i].Nv; ++k) {
            EXPECT_EQ(a[i].Vertici[static_cast<std::size_t>(k)].x, b[i].Vertici[static_cast<std::size_t>(k)].x);
            EXPECT_EQ(a[i].Vertici[static_cast<std::size_t>(k)].y, b[i].Vertici[static_cast<std::size_t>(k)].y);
        }
    }
}

} // namespace

// The record keeps each section's bars and reads them back; the entry
// numbers point at the sections the three result entries show; a record of
// an older run keeps none and the domain says so in Italian.
TEST(FerriFacceCampata, RegistroAndataERitornoERecordVecchi)
{
    auto& t = EsempioCrea();
    ASSERT_TRUE(t.Pronto);
    checkdata::ImpostaNomeFileTmp(t.E->Base);
    checkdata::TCampata::FileApri(false);
    const int64_t n = checkdata::TCampata::FileSize();
    ASSERT_GE(n, 1);
    auto c = std::make_unique<checkdata::TCampata>();
    c->FileRead(0);
    std::vector<TFerriFacceSezione> sez;
    for (int e = 0; e < 2; ++e)
        for (int s = 0; s < 5; ++s) {
            TFerriFacceSezione f;
            f.NumSup = 2 + (s == 0 ? 3 : 0) + e, f.DiamSup = 16;
            f.NumInf = 2 + s, f.DiamInf = 14;
            f.AreaSup = AreaFerriFaccia(f.NumSup, 16);
            f.AreaInf = AreaFerriFaccia(f.NumInf, 14);
            f.Copriferro = 4.4f;
            f.Origine = TOrigineFerriFacce::Progettate;
            sez.push_back(f);
        }
    ScriviFerriFacceCampata(*c, {5, 5}, sez, {0, 7, 9});
    c->FileWrite(n);
    auto r = std::make_unique<checkdata::TCampata>();
    r->FileRead(n);
    checkdata::TCampata::FileChiudi();
    const auto tab = LeggiFerriFacceCampata(*r);
    ASSERT_EQ(tab.size(), 2u);
    for (int e = 0; e < 2; ++e) {
        ASSERT_EQ(tab[static_cast<std::size_t>(e)].size(), 5u);
        for (int s = 0; s < 5; ++s) {
            const auto& a = tab[static_cast<std::size_t>(e)][static_cast<std::size_t>(s)];
            const auto& b = sez[static_cast<std::size_t>(5 * e + s)];
            EXPECT_EQ(a.NumSup, b.NumSup);
            EXPECT_EQ(a.NumInf, b.NumInf);
            EXPECT_EQ(a.DiamSup, 16);
            EXPECT_EQ(a.DiamInf, 14);
            EXPECT_FLOAT_EQ(a.AreaSup, b.AreaSup);
            EXPECT_FLOAT_EQ(a.AreaInf, b.AreaInf);
            EXPECT_FLOAT_EQ(a.Copriferro, 4.4f);
            EXPECT_EQ(a.Origine, TOrigineFerriFacce::Progettate);
        }
    }
    // 3 phi 14 = 4.618 cm2 (pi 1.4^2 / 4 x 3).
    EXPECT_NEAR(tab[0][1].AreaInf, 4.6181f, 1e-3f);
    // Entry 1 is flat section 7: element 2, section 3 (2 + 1 top, 2 + 2 bottom).
    const auto mezzo = FerriFacceEntrataCampata(*r, 1);
    ASSERT_TRUE(mezzo.has_value());
    EXPECT_EQ(mezzo->NumSup, 3);
    EXPECT_EQ(mezzo->NumInf, 4);
    EXPECT_EQ(FerriFacceEntrataCampata(*r, 0)->NumSup, 5);
    EXPECT_EQ(FerriFacceEntrataCampata(*r, 2)->NumInf, 6);
    // More than nine sections an element cannot be stored: refused, the
    // record unchanged.
    const auto prima = LeggiFerriFacceCampata(*r);
    EXPECT_THROW(ScriviFerriFacceCampata(*r, {10}, std::vector<TFerriFacceSezione>(10), {0, 5, 9}), vantor::EMovra);
    EXPECT_EQ(LeggiFerriFacceCampata(*r)[1][4].NumInf, prima[1][4].NumInf);

    // An older record: no bars, no entry numbers.
    auto vecchio = std::make_unique<checkdata::TCampata>(*r);
    vecchio->Mat_CA.PreFle(0).Azzera();
    vecchio->Mat_CA.PreFle(0).SetBool(checkdata::TCampataPreFleSLU::Eseguita, true);
    EXPECT_FALSE(FerriFacceEntrataCampata(*vecchio, 1).has_value());
    try {
        (void)DominioCampataCA(t.E->Modello, *vecchio, 1);
        ADD_FAILURE() << "domain of a record without bars";
    } catch (const vantor::EMovra& e) {
        EXPECT_STREQ(e.what(), "Armature della campata non registrate: eseguire le verifiche");
    }
}

// The domain of a 30 x 50 section, bottom 3 phi 16 and top 2 phi 16 at 40 mm
// from the faces, C25/30 and B450C: at N = 0 its two moments are the pure
// bending resistances worked with the rectangular stress block
// (riferimenti/dominio_campata.py: 10 252.69 daN m sagging, 6 939.17
// hogging; the section engine's parabola-rectangle law stays within 1 %).
TEST(FerriFacceCampata, DominioDellaSezioneControLaFlessioneSemplice)
{
    nubrel::TInputMovra m;
    nubrel::CreaEdificioEsempio(m);
    vantor2::TSezione s;
    int base = 0;
    for (int k = 1; k <= m.EditorTipologie.numTipologie() && base == 0; ++k)
        if (m.EditorTipologie.Tipologia(k).Forma == 'R')
            base = k;
    ASSERT_GT(base, 0);
    s = m.EditorTipologie.Tipologia(base);
    s.D[1] = 30;
    s.D[2] = 50;
    const int tipo = m.EditorTipologie.Aggiungi(s);
    auto& cls = m.EditorMateriali.Cls(s.NumMateriale);
    cls.fck = 250;
    cls.GammaMc = 1.5f;
    cls.AlfaCC = 0.85f;
    cls.epsC2 = 2.0f;
    cls.epsCu = 3.5f;
    auto& ac = m.EditorMateriali.AcciaioArm(1);
    ac.fyk = 4500;
    ac.GammaS = 1.15f;
    ac.Es = 2000000;
    TAcciaioTravi acciaio;

    auto c = std::make_unique<checkdata::TCampata>();
    c->Tipologia = static_cast<uint8_t>(tipo);
    c->Piano = 0;
    c->Cop = 3;
    c->Mater = checkdata::MatCA;
    auto pf = c->Mat_CA.PreFle(0);
    pf.SetBool(checkdata::TCampataPreFleSLU::Eseguita, true);
    std::vector<TFerriFacceSezione> sez(3);
    for (auto& f : sez) {
        f.NumSup = 2, f.DiamSup = 16, f.NumInf = 3, f.DiamInf = 16;
        f.Copriferro = 4.0f;
        f.Origine = TOrigineFerriFacce::Progettate;
    }
    ScriviFerriFacceCampata(*c, {3}, sez, {0, 1, 2});
    // The middle entry's governing combination: 8 000 daN m sagging, no N.
    const std::size_t o = checkdata::TCampataPreFleSLU::ValResSezTrave + 140;
    pf.Set<float>(o + MomRes::N, 0.0f);
    pf.Set<float>(o + MomRes::Mx, 800000.0f);
    pf.Set<float>(o + MomRes::CoeffSic, 1.28f);

    const auto sv = SezioneCampataCAVerificata(m, *c, 1);
    EXPECT_EQ(sv.Sezione.Ferri.size(), 5u);
    const auto d = DominioCampataCA(m, *c, 1);
    EXPECT_TRUE(d.DominioNM);
    EXPECT_EQ(d.Titolo, "Dominio N-M, sezione di mezzeria");
    // M at N = 0 on each branch of the closed curve.
    double mPos = 0, mNeg = 0;
    for (std::size_t i = 0; i < d.Punti.size(); ++i) {
        const auto& a = d.Punti[i];
        const auto& b = d.Punti[(i + 1) % d.Punti.size()];
        if ((a.X < 0) == (b.X < 0))
            continue;
        const double y = a.Y + (b.Y - a.Y) * (0 - a.X) / (b.X - a.X);
        (y > 0 ? mPos : mNeg) = y;
    }
    EXPECT_NEAR(mPos, 10252.69, 0.01 * 10252.69);
    EXPECT_NEAR(mNeg, -6939.17, 0.01 * 6939.17);
    EXPECT_DOUBLE_EQ(d.Domanda.Y, 8000.0);
    EXPECT_TRUE(d.Contiene(d.Domanda.X, d.Domanda.Y));
    EXPECT_FALSE(d.Contiene(0.0, 11000.0));
    EXPECT_FALSE(d.Contiene(0.0, -7500.0));
}

// After the run every checked concrete span above the foundations keeps its
// bars, designed by the run, and the domain of each entry holds the demand
// exactly when the entry's safety factor is at least 1.
TEST(FerriFacceCampata, LaCorsaRegistraLeBarreEIlDominioConcordaConLEsito)
{
    auto& t = EsempioCrea();
    ASSERT_TRUE(t.Pronto);
    TAcciaioTravi acciaio;
    checkdata::ImpostaNomeFileTmp(t.E->Base);
    checkdata::TCampata::FileApri(false);
    const int64_t n = checkdata::TCampata::FileSize();
    int conBarre = 0, domini = 0;
    auto c = std::make_unique<checkdata::TCampata>();
    for (int64_t k = 0; k < n; ++k) {
        c->FileRead(k);
        const auto pf = c->Mat_CA.PreFle(0);
        if (c->Mater != checkdata::MatCA || c->Forma == u'F' || !pf.Bool(checkdata::TCampataPreFleSLU::Eseguita) ||
            pf.CodiceSlu(0) != 0)
            continue;
        const auto tab = LeggiFerriFacceCampata(*c);
        ASSERT_FALSE(tab.empty()) << "span " << k;
        for (const auto& riga : tab)
            for (const auto& f : riga) {
                EXPECT_GE(f.NumSup, 2);
                EXPECT_GE(f.NumInf, 2);
                // The run's own bars (designed, or laid by the beam lines in
                // its second check), never taken for the user's.
                EXPECT_NE(f.Origine, TOrigineFerriFacce::Date);
                EXPECT_NEAR(f.AreaInf, AreaFerriFaccia(f.NumInf, f.DiamInf), 1e-4);
            }
        ++conBarre;
        for (int e = 0; e < 3; ++e) {
            const float s = pf.Get<float>(checkdata::TCampataPreFleSLU::ValResSezTrave + 140 * e + MomRes::CoeffSic);
            if (std::fabs(s - 1.0f) < 0.02f || s > 100)
                continue; // too near the boundary for a polygon, or no demand
            const auto d = DominioCampataCA(t.E->Modello, *c, e);
            EXPECT_EQ(d.Contiene(d.Domanda.X, d.Domanda.Y), s >= 1.0f) << "span " << k << " entry " << e << " S " << s;
            ++domini;
        }
    }
    checkdata::TCampata::FileChiudi();
    EXPECT_GT(conBarre, 0);
    EXPECT_GT(domini, 0);
}

// The framed example's beam line of two spans, with the bars its run
// designed, and a three-span line over three copies of its first span
// (about 15 m: longer than a stock bar), with bars of our own.
TEST(CreaFerriTravata, LineeDiDueETreCampateDaiRisultatiDellaCorsa)
{
    auto& t = EsempioCrea();
    ASSERT_TRUE(t.Pronto);
    TAcciaioTravi acciaio;
    auto& m = t.E->Modello;
    auto& ac = m.EditorMateriali.AcciaioArm(1);
    const auto acPrima = ac;
    ac.fyk = 4500;
    ac.GammaS = 1.15f;
    checkdata::ImpostaNomeFileTmp(t.E->Base);

    checkdata::TTravata due;
    bool trovata = false;
    checkdata::TTravata::FileApri(false);
    for (int64_t i = 0; i < checkdata::TTravata::FileSize() && !trovata; ++i) {
        due.FileRead(i);
        trovata = due.Ncamp == 2 && due.Campate[0].Campata >= 1 && due.Campate[1].Campata >= 1;
    }
    checkdata::TTravata::FileChiudi();
    ASSERT_TRUE(trovata) << "no beam line of two beam spans in the example";

    TArrayFerroTravata ferri, ancora;
    CreaFerriTravata(m, true, due, ferri, false);
    EXPECT_EQ(due.EsitoVerifica, checkdata::EV_OK);
    ASSERT_FALSE(ferri.empty());
    ControllaLinea(m, due, ferri);
    CreaFerriTravata(m, true, due, ancora, false);
    ControllaStessaLista(ferri, ancora);

    // Three copies of the first span, bars per section like a design gives
    // them: more top bars at the supports, more bottom bars at mid-span.
    checkdata::TCampata::FileApri(false);
    auto c = std::make_unique<checkdata::TCampata>();
    c->FileRead(due.Campate[0].Campata - 1);
    const int64_t primo = checkdata::TCampata::FileSize();
    const int sup[3][9] = {{3, 2, 2, 2, 2, 2, 3, 4, 5}, {5, 4, 3, 2, 2, 2, 3, 4, 5}, {5, 4, 2, 2, 2, 2, 2, 2, 3}};
    const int inf[3][9] = {{2, 3, 3, 4, 4, 4, 3, 3, 2}, {2, 2, 3, 3, 4, 3, 3, 2, 2}, {2, 3, 3, 3, 3, 3, 3, 2, 2}};
    for (int v = 0; v < 3; ++v) {
        std::vector<TFerriFacceSezione> sez(9);
        for (int j = 0; j < 9; ++j) {
            sez[static_cast<std::size_t>(j)].NumSup = sup[v][j];
            sez[static_cast<std::size_t>(j)].NumInf = inf[v][j];
            sez[static_cast<std::size_t>(j)].DiamSup = sez[static_cast<std::size_t>(j)].DiamInf = 16;
            sez[static_cast<std::size_t>(j)].Origine = TOrigineFerriFacce::Progettate;
        }
        ScriviFerriFacceCampata(*c, {9}, sez, {0, 4, 8});
        c->FileWrite(primo + v);
    }
    checkdata::TCampata::FileChiudi();
    auto tre = due;
    tre.Ncamp = 3;
    tre.Campate.assign(3, due.Campate[0]);
    for (int v = 0; v < 3; ++v) {
        tre.Campate[static_cast<std::size_t>(v)].Campata = static_cast<int16_t>(primo + v + 1);
        tre.Campate[static_cast<std::size_t>(v)].InvCampata = {};
    }
    tre.Appoggi = {due.Appoggi[0], due.Appoggi[1], due.Appoggi[1], due.Appoggi[2]};
    CreaFerriTravata(m, true, tre, ferri, false);
    EXPECT_EQ(tre.EsitoVerifica, checkdata::EV_OK);
    ASSERT_FALSE(ferri.empty());
    ControllaLinea(m, tre, ferri);
    float lungMax = 0;
    for (const auto& f : ferri)
        lungMax = std::max(lungMax, static_cast<float>(LunghezzaMm(f)));
    const float stock = checkdata::PreferenzeVerifiche().LungCommFer > 0
                            ? 10.0f * checkdata::PreferenzeVerifiche().LungCommFer
                            : 11400.0f;
    EXPECT_LE(lungMax, stock + 0.5f);
    CreaFerriTravata(m, true, tre, ancora, false);
    ControllaStessaLista(ferri, ancora);

    // The schedules: their longitudinal beam steel is the steel of the
    // lines' bar lists, bar by bar.
    double aMano = 0, arrotondamento = 0;
    checkdata::TTravata::FileApri(false);
    const int64_t nt = checkdata::TTravata::FileSize();
    checkdata::TTravata::FileChiudi();
    for (int64_t i = 0; i < nt; ++i) {
        checkdata::TTravata l;
        checkdata::TTravata::FileApri(false);
        l.FileRead(i);
        checkdata::TTravata::FileChiudi();
        TArrayFerroTravata fl;
        CreaFerriTravata(m, true, l, fl, false);
        EXPECT_EQ(l.EsitoVerifica, checkdata::EV_OK) << "beam line " << i;
        bool soloCampate = l.Ncamp >= 1;
        for (const auto& tc : l.Campate)
            soloCampate = soloCampate && tc.Campata >= 1;
        if (soloCampate && !fl.empty()) {
            SCOPED_TRACE("beam line " + std::to_string(i));
            ControllaLinea(m, l, fl);
        }
        for (const auto& f : fl) {
            aMano += f.Num * LunghezzaMm(f) / 1000.0 * PesoMetroAMano(f.fi);
            // The schedule rounds each leg to the centimetre.
            arrotondamento += f.Num * (f.Nv - 1) * 0.005 * PesoMetroAMano(f.fi);
        }
    }
    ASSERT_GT(aMano, 0);
    CreaDistinteFerri(m, &t.E->Calcolo);
    const double distinta = PesoDistintaFerri(checkdata::LeggiDistintaFerri(), checkdata::TDF_LongCampata);
    std::printf("beam steel: schedule %.3f kg, bars by hand %.3f kg (rounding within %.3f kg)\n", distinta, aMano,
                arrotondamento);
    EXPECT_NEAR(distinta, aMano, arrotondamento + 1e-6);
    for (int fi : {8, 10, 12, 14, 16, 18, 20, 22, 24})
        EXPECT_NEAR(PesoUnitarioFerro(fi), PesoMetroAMano(fi), 1e-6);
    ac = acPrima;
}

// The bars laid along the example's two-span line go back into its spans as
// given bars, section by section; the next check takes them as they lie:
// every section keeps at least the bars the design asked, so no section's
// bending safety falls below the design's, and a further check of the same
// records gives the same bars.
TEST(CreaFerriTravata, LaVerificaPrendeIFerriPosatiComeDati)
{
    auto& t = EsempioCrea();
    ASSERT_TRUE(t.Pronto);
    TAcciaioTravi acciaio;
    auto& m = t.E->Modello;
    // A copy of the checked example: the other tests read its records as the run left them.
    const fs::path dir = fs::path(MOVRA_TEST_TMP) / "ferri_travata_crea_posati";
    fs::remove_all(dir);
    fs::create_directories(dir);
    for (const auto& e : fs::directory_iterator(fs::path(t.E->Base).parent_path()))
        if (e.is_regular_file())
            fs::copy_file(e.path(), dir / e.path().filename());
    const std::string base = (dir / "Archivio").string();
    checkdata::ImpostaNomeFileTmp(base);

    checkdata::TTravata due;
    bool trovata = false;
    checkdata::TTravata::FileApri(false);
    for (int64_t i = 0; i < checkdata::TTravata::FileSize() && !trovata; ++i) {
        due.FileRead(i);
        trovata = due.Ncamp == 2 && due.Campate[0].Campata >= 1 && due.Campate[1].Campata >= 1;
    }
    checkdata::TTravata::FileChiudi();
    ASSERT_TRUE(trovata);
    TArrayFerroTravata ferri;
    CreaFerriTravata(m, true, due, ferri, false);
    ASSERT_EQ(due.EsitoVerifica, checkdata::EV_OK);

    checkdata::TCampata::FileApri(false);
    std::vector<std::unique_ptr<checkdata::TCampata>> prima;
    for (const auto& tc : due.Campate) {
        prima.push_back(std::make_unique<checkdata::TCampata>());
        prima.back()->FileRead(tc.Campata - 1);
    }
    RegistraFerriPosatiTravata(m, due, ferri);
    TRisorseVerifica r(m, base + ".calcolazione", 0, TTipoFaseVerifica::FaseVerCampateElev);
    const TRegistroVerificatori reg = TRegistroVerificatori::Predefinito();
    for (std::size_t v = 0; v < due.Campate.size(); ++v) {
        auto c = std::make_unique<checkdata::TCampata>();
        c->FileRead(due.Campate[v].Campata - 1);
        const auto posati = LeggiFerriFacceCampata(*c);
        const auto progettati = LeggiFerriFacceCampata(*prima[v]);
        ASSERT_EQ(posati.size(), progettati.size());
        for (std::size_t e = 0; e < posati.size(); ++e)
            for (std::size_t s = 0; s < posati[e].size(); ++s) {
                EXPECT_EQ(posati[e][s].Origine, TOrigineFerriFacce::Date);
                EXPECT_GE(posati[e][s].AreaSup, progettati[e][s].AreaSup - 1e-4f) << "span " << v << " section " << s;
                EXPECT_GE(posati[e][s].AreaInf, progettati[e][s].AreaInf - 1e-4f) << "span " << v << " section " << s;
            }
        (void)VerificaCampata(*c, r, reg);
        const auto dopo = LeggiFerriFacceCampata(*c);
        const auto pf = c->Mat_CA.PreFle(0), pp = prima[v]->Mat_CA.PreFle(0);
        for (int k = 0; k < 3; ++k) {
            const std::size_t o = checkdata::TCampataPreFleSLU::ValResSezTrave + 140 * k + MomRes::CoeffSic;
            EXPECT_GE(pf.Get<float>(o), pp.Get<float>(o) * (1 - 1e-4f)) << "span " << v << " entry " << k;
        }
        // Checked with the laid bars: the record keeps them, still given.
        for (std::size_t e = 0; e < dopo.size(); ++e)
            for (std::size_t s = 0; s < dopo[e].size(); ++s) {
                EXPECT_EQ(dopo[e][s].Origine, TOrigineFerriFacce::Date);
                EXPECT_EQ(dopo[e][s].NumSup, posati[e][s].NumSup);
                EXPECT_EQ(dopo[e][s].NumInf, posati[e][s].NumInf);
            }
    }

    // A three-span line over copies of the first span with bars that vary
    // along each span: each result entry is checked with the steel laid at
    // its own section.
    auto c = std::make_unique<checkdata::TCampata>();
    c->FileRead(due.Campate[0].Campata - 1);
    const int nSezioni = static_cast<int>(LeggiFerriFacceCampata(*c).at(0).size());
    const int64_t primo = checkdata::TCampata::FileSize();
    for (int v = 0; v < 3; ++v) {
        std::vector<TFerriFacceSezione> sez(static_cast<std::size_t>(nSezioni));
        for (int j = 0; j < nSezioni; ++j) {
            auto& f = sez[static_cast<std::size_t>(j)];
            const bool estremo = j == 0 || j == nSezioni - 1;
            f.NumSup = estremo ? 4 + v : 2, f.NumInf = estremo ? 2 : 3 + v;
            f.DiamSup = f.DiamInf = 16;
            f.Origine = TOrigineFerriFacce::Progettate;
        }
        ScriviFerriFacceCampata(*c, {nSezioni}, sez, {0, static_cast<std::size_t>(nSezioni / 2),
                                                      static_cast<std::size_t>(nSezioni - 1)});
        c->FileWrite(primo + v);
    }
    auto tre = due;
    tre.Ncamp = 3;
    tre.Campate.assign(3, due.Campate[0]);
    for (int v = 0; v < 3; ++v) {
        tre.Campate[static_cast<std::size_t>(v)].Campata = static_cast<int16_t>(primo + v + 1);
        tre.Campate[static_cast<std::size_t>(v)].InvCampata = {};
    }
    tre.Appoggi = {due.Appoggi[0], due.Appoggi[1], due.Appoggi[1], due.Appoggi[2]};
    checkdata::TCampata::FileChiudi();
    CreaFerriTravata(m, true, tre, ferri, false);
    ASSERT_EQ(tre.EsitoVerifica, checkdata::EV_OK);
    checkdata::TCampata::FileApri(false);
    RegistraFerriPosatiTravata(m, tre, ferri);
    for (int v = 0; v < 3; ++v) {
        c->FileRead(primo + v);
        (void)VerificaCampata(*c, r, reg);
        const auto tab = LeggiFerriFacceCampata(*c);
        for (int k = 0; k < 3; ++k) {
            const auto f = FerriFacceEntrataCampata(*c, k);
            ASSERT_TRUE(f.has_value());
            EXPECT_EQ(f->Origine, TOrigineFerriFacce::Date);
            EXPECT_GE(f->NumSup, k == 1 ? 2 : 4 + v);
            EXPECT_GE(f->NumInf, k == 1 ? 3 + v : 2);
            const float area = AreaFerriFaccia(f->NumSup, f->DiamSup) + AreaFerriFaccia(f->NumInf, f->DiamInf);
            const float registrata = c->Mat_CA.PreFle(0).Get<float>(checkdata::TCampataPreFleSLU::ValResSezTrave +
                                                                    140 * k + MomRes::AreaFerri);
            EXPECT_NEAR(registrata, area, 1e-3f) << "span " << v << " entry " << k;
        }
    }
    checkdata::TCampata::FileChiudi();
    checkdata::ImpostaNomeFileTmp(t.E->Base);
}

// Web side bars: a 5 m rectangular span 600 mm deep between 400 mm columns
// asking for 4 side bars has two rows of two bars at 200 and 400 mm, run
// through both columns to their far faces less the 30 mm cover (-170 to
// 5170: a bar reaching the face would have no cover there), with no
// anchorage values; 3 bars give one row (the odd bar left out), 1 none;
// rows of equal spans are one bar over the support; a line longer than a
// stock bar is lapped outside the supports and their critical zones.
TEST(GeneraFerriDiPareteTravata, FileUniformiSullAltezzaAttraversoIPilastri)
{
    auto linea = [](std::vector<float> luci, int n) {
        TLineaFerri l;
        float x = 0;
        for (float L : luci) {
            TCampataLinea c;
            c.Xi = x, c.Xf = x + L, x += L;
            c.Altezza = 600;
            c.Mat = {4500, 1.15f, 17.9f, 1.5f, vantor::TNormativa::Eurocodici};
            c.DiamSup = c.DiamInf = 12;
            c.ZonaCritica = 600;
            c.Sezioni = {{c.Xi, n / 2, n - n / 2}, {c.Xf, 0, 0}};
            l.Campate.push_back(c);
        }
        l.Appoggi.assign(luci.size() + 1, 400.0f);
        l.Copriferro = 30;
        l.LunghezzaMax = 11400;
        return l;
    };
    TFerriOtt f;
    GeneraFerriDiPareteTravata(linea({5000}, 4), f);
    ASSERT_EQ(f.Conta(), 2u);
    for (std::size_t k = 0; k < 2; ++k) {
        EXPECT_EQ(f.nFerriPos[k], 2);
        EXPECT_EQ(f.fi[k], 12);
        EXPECT_EQ(f.TipoFerro[k], checkdata::TF_FerroDiPareteAnima_Inf);
        ASSERT_EQ(f.Coordinate[k].size(), 2u);
        EXPECT_FLOAT_EQ(f.Coordinate[k][0].x, -170.0f);
        EXPECT_FLOAT_EQ(f.Coordinate[k][1].x, 5170.0f);
        EXPECT_FLOAT_EQ(f.Coordinate[k][0].y, k == 0 ? -200.0f : -400.0f);
        EXPECT_EQ(f.AncoraggioIniziale[k], 0.0f);
        EXPECT_EQ(f.AncoraggioFinale[k], 0.0f);
    }
    for (auto [n, righe] : {std::pair{3, 1u}, {1, 0u}, {0, 0u}}) {
        TFerriOtt g;
        GeneraFerriDiPareteTravata(linea({5000}, n), g);
        EXPECT_EQ(g.Conta(), righe) << n << " bars";
        if (righe == 1) {
            EXPECT_FLOAT_EQ(g.Coordinate[0][0].y, -300.0f);
        }
    }
    // Two spans: one bar a row over the middle support.
    TFerriOtt d;
    GeneraFerriDiPareteTravata(linea({4000, 4500}, 2), d);
    ASSERT_EQ(d.Conta(), 1u);
    EXPECT_FLOAT_EQ(d.Coordinate[0].front().x, -170.0f);
    EXPECT_FLOAT_EQ(d.Coordinate[0].back().x, 8670.0f);
    // Three spans of 5 m: 15.4 m of bar in pieces of at most 11.4 m, the lap
    // out of the supports and critical zones. The row lies at mid-depth of a
    // 600 mm beam, 300 mm above its bottom: poor bond (EN 1992-1-1 Fig. 8.2),
    // l0 = 1.5 lb,rqd = 936.871 mm for 12 mm (riferimenti/ancoraggi_barre.py).
    TFerriOtt t;
    const auto l3 = linea({5000, 5000, 5000}, 2);
    GeneraFerriDiPareteTravata(l3, t);
    ASSERT_EQ(t.Conta(), 2u);
    float lung = 0;
    for (std::size_t k = 0; k < 2; ++k) {
        LunghezzaPolilinea(t.Coordinate[k], lung);
        EXPECT_LE(lung, 11400.0f + 0.5f);
    }
    const float a = t.Coordinate[1].front().x, b = t.Coordinate[0].back().x; // the lap
    EXPECT_NEAR(b - a, 936.871f, 0.5f);
    for (float asse : {0.0f, 5000.0f, 10000.0f, 15000.0f})
        EXPECT_FALSE(a < asse + 200 + 600 && b > asse - 200 - 600) << "lap " << a << "-" << b;
}

// A lapped run counts once where its two pieces overlap: a three-span line
// of 15 m over copies of the example's first span, two bars on each face at
// every section, is longer than a stock bar and laps each face once; the
// laid bars written back into the spans give every section its two bars,
// the lap's sections too (two sets of bars there would be steel the check
// may not count: the force passes from one piece to the other).
TEST(CreaFerriTravata, LaSovrapposizioneContaUnaVolta)
{
    auto& t = EsempioCrea();
    ASSERT_TRUE(t.Pronto);
    TAcciaioTravi acciaio;
    auto& m = t.E->Modello;
    const fs::path dir = fs::path(MOVRA_TEST_TMP) / "ferri_travata_crea_sovrapposizione";
    fs::remove_all(dir);
    fs::create_directories(dir);
    for (const auto& e : fs::directory_iterator(fs::path(t.E->Base).parent_path()))
        if (e.is_regular_file())
            fs::copy_file(e.path(), dir / e.path().filename());
    const std::string base = (dir / "Archivio").string();
    checkdata::ImpostaNomeFileTmp(base);
    checkdata::TTravata due;
    bool trovata = false;
    checkdata::TTravata::FileApri(false);
    for (int64_t i = 0; i < checkdata::TTravata::FileSize() && !trovata; ++i) {
        due.FileRead(i);
        trovata = due.Ncamp == 2 && due.Campate[0].Campata >= 1 && due.Campate[1].Campata >= 1;
    }
    checkdata::TTravata::FileChiudi();
    ASSERT_TRUE(trovata);
    checkdata::TCampata::FileApri(false);
    auto c = std::make_unique<checkdata::TCampata>();
    c->FileRead(due.Campate[0].Campata - 1);
    const int nSezioni = static_cast<int>(LeggiFerriFacceCampata(*c).at(0).size());
    const int64_t primo = checkdata::TCampata::FileSize();
    for (int v = 0; v < 3; ++v) {
        std::vector<TFerriFacceSezione> sez(static_cast<std::size_t>(nSezioni));
        for (auto& f : sez) {
            f.NumSup = f.NumInf = 2;
            f.DiamSup = f.DiamInf = 16;
            f.Origine = TOrigineFerriFacce::Progettate;
        }
        ScriviFerriFacceCampata(*c, {nSezioni}, sez,
                                {0, static_cast<std::size_t>(nSezioni / 2), static_cast<std::size_t>(nSezioni - 1)});
        c->FileWrite(primo + v);
    }
    auto tre = due;
    tre.Ncamp = 3;
    tre.Campate.assign(3, due.Campate[0]);
    for (int v = 0; v < 3; ++v) {
        tre.Campate[static_cast<std::size_t>(v)].Campata = static_cast<int16_t>(primo + v + 1);
        tre.Campate[static_cast<std::size_t>(v)].InvCampata = {};
    }
    tre.Appoggi = {due.Appoggi[0], due.Appoggi[1], due.Appoggi[1], due.Appoggi[2]};
    checkdata::TCampata::FileChiudi();
    TArrayFerroTravata ferri;
    CreaFerriTravata(m, true, tre, ferri, false);
    ASSERT_EQ(tre.EsitoVerifica, checkdata::EV_OK);
    int pezziSup = 0, pezziInf = 0;
    for (const auto& f : ferri) {
        EXPECT_EQ(f.Num, 2);
        pezziSup += FerroSuperiore(f.TipoFerro);
        pezziInf += FerroInferiore(f.TipoFerro);
    }
    EXPECT_EQ(pezziSup, 2);
    EXPECT_EQ(pezziInf, 2);
    checkdata::TCampata::FileApri(false);
    RegistraFerriPosatiTravata(m, tre, ferri);
    for (int v = 0; v < 3; ++v) {
        c->FileRead(primo + v);
        const auto tab = LeggiFerriFacceCampata(*c);
        for (const auto& el : tab)
            for (std::size_t s = 0; s < el.size(); ++s) {
                EXPECT_EQ(el[s].NumSup, 2) << "span " << v << " section " << s;
                EXPECT_EQ(el[s].NumInf, 2) << "span " << v << " section " << s;
            }
    }
    checkdata::TCampata::FileChiudi();
    checkdata::ImpostaNomeFileTmp(t.E->Base);
}

// The run checks its spans a second time with the bars their beam lines
// lay: the log says so, the spans of a line keep the laid bars (as the
// run's own, so that the next run designs again), and every laid section
// holds at least the steel the design asked.
TEST(CreaFerriTravata, LaCorsaVerificaDiNuovoLeCampateConLeBarrePosate)
{
    auto& t = EsempioCrea();
    ASSERT_TRUE(t.Pronto);
    const std::string log = t.Giornale.Testo();
    std::printf("%s\n", log.substr(0, 3000).c_str());
    EXPECT_NE(log.find("Seconda verifica delle travi con le barre posate: "), std::string::npos);
    EXPECT_EQ(log.find("barre non posate"), std::string::npos);
    checkdata::ImpostaNomeFileTmp(t.E->Base);
    checkdata::TCampata::FileApri(false);
    auto c = std::make_unique<checkdata::TCampata>();
    int posate = 0;
    for (int64_t k = 0; k < checkdata::TCampata::FileSize(); ++k) {
        c->FileRead(k);
        if (c->Mater != checkdata::MatCA || c->Forma == u'F')
            continue;
        const auto tab = LeggiFerriFacceCampata(*c);
        for (const auto& el : tab)
            for (const auto& f : el)
                if (f.Origine == TOrigineFerriFacce::Posate)
                    ++posate;
    }
    checkdata::TCampata::FileChiudi();
    EXPECT_GT(posate, 0);
}

// The layout on span records lent instead of copied: every line of the
// checked example (its records hold laid bars and the counts to lay them
// from, which the layout puts into its records, then aligns at the
// supports) lays the same bars as from copies, the lent records come back
// byte for byte as they were, and the laid bars registered into lent
// records are those registered into copies.
TEST(CreaFerriTravata, RecordPrestatiComeCopie)
{
    auto& t = EsempioCrea();
    ASSERT_TRUE(t.Pronto);
    auto& m = t.E->Modello;
    checkdata::ImpostaNomeFileTmp(t.E->Base);
    std::vector<checkdata::TTravata> linee;
    checkdata::TTravata::FileApri(false);
    for (int64_t i = 0; i < checkdata::TTravata::FileSize(); ++i) {
        checkdata::TTravata l;
        l.FileRead(i);
        linee.push_back(l);
    }
    checkdata::TTravata::FileChiudi();
    const auto byte = [](checkdata::TCampata& c) {
        checkdata::TScrittoreRecord w;
        c.ScriviCorpo(w, false);
        return w.Corpo.Dati();
    };
    const bool conPareti = fs::exists(checkdata::NomeFileLavoro(".Pareti"));
    checkdata::TCampata::FileApri(false);
    if (conPareti)
        checkdata::TParete::FileApri(false);
    int provate = 0, daPosare = 0;
    for (const auto& linea : linee) {
        bool soloCampate = linea.Ncamp >= 1;
        for (const auto& tc : linea.Campate)
            soloCampate = soloCampate && tc.Campata >= 1;
        if (!soloCampate)
            continue;
        SCOPED_TRACE("beam line of " + std::to_string(linea.Ncamp) + " spans");
        std::vector<checkdata::TCampata> copie;
        std::vector<std::unique_ptr<checkdata::TCampata>> proprie;
        TCampatePrestate prestate;
        std::vector<std::vector<uint8_t>> prima;
        for (const auto& tc : linea.Campate) {
            auto c = std::make_unique<checkdata::TCampata>();
            c->FileRead(tc.Campata - 1);
            copie.push_back(*c);
            for (const auto& el : LeggiFerriDaPosare(*c))
                for (const auto& d : el)
                    daPosare += d.Vuota() ? 0 : 1;
            prima.push_back(byte(*c));
            prestate.push_back(c.get());
            proprie.push_back(std::move(c));
        }
        auto t1 = linea, t2 = linea;
        TArrayFerroTravata f1, f2;
        std::vector<std::string> a1, a2;
        CreaFerriTravata(m, false, t1, f1, false, &a1, &copie);
        CreaFerriTravataPrestate(m, t2, f2, &a2, prestate);
        EXPECT_EQ(t1.EsitoVerifica, t2.EsitoVerifica);
        EXPECT_EQ(a1, a2);
        ControllaStessaLista(f1, f2);
        for (std::size_t v = 0; v < proprie.size(); ++v)
            EXPECT_TRUE(byte(*proprie[v]) == prima[v]) << "span " << v << " not given back as lent";
        auto posate = copie;
        RegistraFerriPosatiCampate(m, linea, f1, posate, &copie);
        RegistraFerriPosatiCampate(m, linea, f1, prestate);
        for (std::size_t v = 0; v < proprie.size(); ++v)
            EXPECT_TRUE(byte(*proprie[v]) == byte(posate[v])) << "span " << v;
        ++provate;
    }
    if (conPareti)
        checkdata::TParete::FileChiudi();
    checkdata::TCampata::FileChiudi();
    EXPECT_GE(provate, 2);
    // The layout wrote into the lent records: the counts to lay went into
    // their bar records before the families were read.
    EXPECT_GT(daPosare, 0);
}

// The laid bars of every line bar by bar, as each span's check takes them
// (BarreDateCampateTravata): at each check section of a span the runs over
// it give, face by face, the bars the section counts (RegistraFerriPosati-
// Campate, the pieces of a lap once); no end is anchored by where it stops.
TEST(CreaFerriTravata, BarreBarraPerBarraComeLeContanoLeSezioni)
{
    auto& t = EsempioCrea();
    ASSERT_TRUE(t.Pronto);
    auto& m = t.E->Modello;
    checkdata::ImpostaNomeFileTmp(t.E->Base);
    std::vector<checkdata::TTravata> linee;
    checkdata::TTravata::FileApri(false);
    for (int64_t i = 0; i < checkdata::TTravata::FileSize(); ++i) {
        checkdata::TTravata l;
        l.FileRead(i);
        linee.push_back(l);
    }
    checkdata::TTravata::FileChiudi();
    const bool conPareti = fs::exists(checkdata::NomeFileLavoro(".Pareti"));
    checkdata::TCampata::FileApri(false);
    if (conPareti)
        checkdata::TParete::FileApri(false);
    int sezioni = 0, campate = 0, sulleSezioni = 0, tra50 = 0;
    for (const auto& linea : linee) {
        bool soloCampate = linea.Ncamp >= 1;
        for (const auto& tc : linea.Campate)
            soloCampate = soloCampate && tc.Campata >= 1;
        if (!soloCampate)
            continue;
        SCOPED_TRACE("beam line of " + std::to_string(linea.Ncamp) + " spans");
        std::vector<std::unique_ptr<checkdata::TCampata>> proprie;
        TCampatePrestate prestate;
        for (const auto& tc : linea.Campate) {
            proprie.push_back(std::make_unique<checkdata::TCampata>());
            proprie.back()->FileRead(tc.Campata - 1);
            prestate.push_back(proprie.back().get());
        }
        auto tl = linea;
        TArrayFerroTravata ferri;
        CreaFerriTravataPrestate(m, tl, ferri, nullptr, prestate);
        if (tl.EsitoVerifica != checkdata::EV_OK || ferri.empty())
            continue;
        RegistraFerriPosatiCampate(m, linea, ferri, prestate);
        const auto barre = BarreDateCampateTravata(m, linea, ferri, prestate);
        ASSERT_EQ(barre.size(), proprie.size());
        for (std::size_t v = 0; v < proprie.size(); ++v) {
            std::vector<TFerriFacceSezione> contate;
            for (const auto& el : LeggiFerriFacceCampata(*proprie[v]))
                contate.insert(contate.end(), el.begin(), el.end());
            const auto& b = barre[v];
            if (b.Barre.empty())
                continue;
            ASSERT_EQ(b.Stazioni.size(), contate.size()) << "span " << v;
            ++campate;
            // The line's stations are the span check's sections: from the
            // face of a column support (its half width no part of the clear
            // span), every eighth of the clear span of a span checked as one
            // element; the bars then lie on the check's sections where the
            // line laid them, none moved by a frame between the two.
            const auto& cr = *proprie[v];
            const float fi = checkdata::FiloAppoggioCampata(cr, true), ff = checkdata::FiloAppoggioCampata(cr, false);
            if (cr.Mat_CA.PreFle(0).B(checkdata::TCampataPreFleSLU::NumElemVer) == 1 && contate.size() == 9) {
                std::vector<float> ascisse;
                for (std::size_t k = 0; k < 9; ++k) {
                    ascisse.push_back((cr.Luce - fi - ff) * static_cast<float>(k) / 8);
                    EXPECT_NEAR(b.Stazioni[k] - b.Stazioni[0], ascisse.back(), 0.05) << "span " << v << " section " << k;
                }
                const auto sulla = BarreSuSezioniCampata(b, ascisse, cr.ConIn, cr.ConFi);
                ASSERT_EQ(sulla.size(), b.Barre.size());
                for (std::size_t i = 0; i < sulla.size(); ++i)
                    EXPECT_NEAR(sulla[i].Inizio, b.Barre[i].Inizio, 0.05) << "span " << v;
                ++sulleSezioni;
                // A span of 500 cm between columns 50 cm wide: the stations
                // from 25 cm past the axis, every 56.25 cm of its 450.
                if (std::fabs(cr.Luce - 500) < 0.01f && std::fabs(fi - 25) < 0.01f && std::fabs(ff - 25) < 0.01f) {
                    EXPECT_NEAR(b.Stazioni[1] - b.Stazioni[0], 56.25, 0.05) << "span " << v;
                    EXPECT_NEAR(b.Stazioni[8] - b.Stazioni[0], 450.0, 0.05) << "span " << v;
                    ++tra50;
                }
            }
            for (std::size_t k = 0; k < contate.size(); ++k) {
                int sup = 0, inf = 0;
                for (const auto& f : b.Barre)
                    if (f.Inizio <= b.Stazioni[k] + 1e-3f && f.Fine >= b.Stazioni[k] - 1e-3f)
                        (f.Superiore ? sup : inf) += f.Numero;
                EXPECT_EQ(sup, contate[k].NumSup) << "span " << v << " section " << k;
                EXPECT_EQ(inf, contate[k].NumInf) << "span " << v << " section " << k;
                ++sezioni;
            }
            // No end is anchored by where it stops: the check develops
            // every bar from its ends.
            for (const auto& f : b.Barre) {
                EXPECT_FALSE(f.AncorataInizio) << "span " << v;
                EXPECT_FALSE(f.AncorataFine) << "span " << v;
            }
        }
    }
    if (conPareti)
        checkdata::TParete::FileChiudi();
    checkdata::TCampata::FileChiudi();
    EXPECT_GE(campate, 4);
    EXPECT_GE(sezioni, 36);
    EXPECT_GE(sulleSezioni, 4);
    EXPECT_GE(tra50, 1);
}

// The ends of the bars moved from a line's sections to the span check's
// where they lie; lists that do not match give none.
TEST(CreaFerriTravata, BarreSulleSezioniDellaVerifica)
{
    TBarreLineaCampata b;
    b.Stazioni = {0, 100, 200};
    b.Barre = {{true, 2, 16, 0, 200, true, true}, {true, 3, 16, 150, 200, false, true}, {false, 2, 14, 50, 250, false, false}};
    // The line's sections run axis to axis (200), the check's face to face
    // (190): a support 4 cm wide at the start, 16 at the end, so that the
    // check starts 2 cm past the first axis and every end moves by as much.
    const auto s = BarreSuSezioniCampata(b, {0, 90, 190}, 4, 16);
    ASSERT_EQ(s.size(), 3u);
    EXPECT_FLOAT_EQ(s[0].Inizio, -2);
    EXPECT_FLOAT_EQ(s[0].Fine, 198);
    EXPECT_FLOAT_EQ(s[1].Inizio, 148);
    EXPECT_FLOAT_EQ(s[2].Inizio, 48);
    EXPECT_FLOAT_EQ(s[2].Fine, 248); // beyond the last section, as far
    EXPECT_FALSE(s[1].AncorataInizio);
    // Supports without width: the half of what the line runs beyond.
    EXPECT_FLOAT_EQ(BarreSuSezioniCampata(b, {0, 90, 190}, 0, 0)[1].Inizio, 145);
    EXPECT_TRUE(BarreSuSezioniCampata(b, {0, 90}, 4, 16).empty());
    EXPECT_TRUE(BarreSuSezioniCampata(b, {0, 90, 90}, 4, 16).empty());
    // A broken span's bend listed twice in both lists is one place.
    TBarreLineaCampata spezzata = b;
    spezzata.Stazioni = {0, 100, 100, 200};
    const auto k = BarreSuSezioniCampata(spezzata, {0, 90, 90, 190}, 4, 16);
    ASSERT_EQ(k.size(), 3u);
    EXPECT_FLOAT_EQ(k[1].Inizio, 148);
    EXPECT_TRUE(BarreSuSezioniCampata(spezzata, {0, 90, 95, 190}, 4, 16).empty());
}

// A section whose designed steel the laid bars do not reach (here a design
// record asking for 5 cm² more on top of the example's first two-span line
// than its counts give, more than the bars laid over its support hold) is raised to it by the run's second check, said in
// its lines, and the span is checked with the raised bars.
TEST(CreaFerriTravata, LaSecondaVerificaAlzaUnaSezioneCorta)
{
    auto& t = EsempioCrea();
    ASSERT_TRUE(t.Pronto);
    auto& m = t.E->Modello;
    const fs::path dir = fs::path(MOVRA_TEST_TMP) / "ferri_travata_crea_corta";
    fs::remove_all(dir);
    fs::create_directories(dir);
    for (const auto& e : fs::directory_iterator(fs::path(t.E->Base).parent_path()))
        if (e.is_regular_file())
            fs::copy_file(e.path(), dir / e.path().filename());
    const std::string base = (dir / "Archivio").string();
    checkdata::ImpostaNomeFileTmp(base);

    checkdata::TTravata due;
    bool trovata = false;
    checkdata::TTravata::FileApri(false);
    for (int64_t i = 0; i < checkdata::TTravata::FileSize() && !trovata; ++i) {
        due.FileRead(i);
        trovata = due.Ncamp == 2 && due.Campate[0].Campata >= 1 && due.Campate[1].Campata >= 1;
    }
    checkdata::TTravata::FileChiudi();
    ASSERT_TRUE(trovata);
    // Every span back to designed bars (as the span check leaves them), the
    // first span's last section asking 5 cm² more on top.
    checkdata::TCampata::FileApri(false);
    auto c = std::make_unique<checkdata::TCampata>();
    const int64_t n = checkdata::TCampata::FileSize();
    float richiesta = 0;
    const int64_t rec = due.Campate[0].Campata - 1;
    for (int64_t k = 0; k < n; ++k) {
        c->FileRead(k);
        auto tab = LeggiFerriFacceCampata(*c);
        if (tab.empty())
            continue;
        for (auto& el : tab)
            for (auto& f : el)
                f.Origine = TOrigineFerriFacce::Progettate;
        if (k == rec) {
            tab[0].back().AreaSup += 5.0f;
            richiesta = tab[0].back().AreaSup;
        }
        AggiornaFerriFacceCampata(*c, tab);
        c->FileWrite(k);
    }
    checkdata::TCampata::FileChiudi();

    TRisorseVerifica r(m, base + ".calcolazione", 0, TTipoFaseVerifica::FaseVerCampateElev);
    const auto e = RiverificaCampateConFerriPosati(m, r, TRegistroVerificatori::Predefinito());
    EXPECT_GE(e.Linee, 1);
    EXPECT_EQ(e.SezioniAumentate, 1);
    std::string righe;
    for (const auto& a : e.Avvisi)
        righe += a + "\n";
    EXPECT_EQ(e.CampateNonVerificate, 0) << righe;
    const std::string attesa = "Campata " + std::to_string(rec + 1) + ", elemento 1, sezione ";
    EXPECT_NE(righe.find(attesa), std::string::npos) << righe;
    EXPECT_NE(righe.find("armatura posata inferiore a quella di progetto"), std::string::npos) << righe;
    checkdata::TCampata::FileApri(false);
    c->FileRead(rec);
    const auto tab = LeggiFerriFacceCampata(*c);
    checkdata::TCampata::FileChiudi();
    ASSERT_FALSE(tab.empty());
    const auto& f = tab[0].back();
    EXPECT_EQ(f.Origine, TOrigineFerriFacce::Posate);
    EXPECT_GE(AreaFerriFaccia(f.NumSup, f.DiamSup), richiesta - 1e-3f);
    EXPECT_EQ(c->EsitoVerifica, checkdata::EV_OK);
    checkdata::ImpostaNomeFileTmp(t.E->Base);
}

// The second check on workers, one task a beam line, gives what it gives in
// line order on one thread: the same outcome, log lines and span file. The
// fixture's line file ends with a copy of a two-span line: the copy shares
// both spans with the line before it, so it must see them as that line
// wrote them back (laid bars, not designed: it is left alone), as one after
// the other, not as they were before the batch.
TEST(CreaFerriTravata, SecondaVerificaSuiThreadComeInOrdine)
{
    auto& t = EsempioCrea();
    ASSERT_TRUE(t.Pronto);
    auto& m = t.E->Modello;
    struct TEsito {
        TEsitoRiverificaTravate E;
        std::vector<char> Campate;
        int Sovrapposti = 0; // batches run while the one before was written back
    };
    // Batches of `lotto` lines at most; lottiDelGemello: as long as the
    // distance from the copied line to its copy, so that the copy opens the
    // batch after the one holding the line it copies, and must wait for
    // that one's writing back.
    const auto corsa = [&](const std::string& nome, int thread, std::size_t lotto = 0, bool lottiDelGemello = false) {
        const fs::path dir = fs::path(MOVRA_TEST_TMP) / nome;
        fs::remove_all(dir);
        fs::create_directories(dir);
        for (const auto& e : fs::directory_iterator(fs::path(t.E->Base).parent_path()))
            if (e.is_regular_file())
                fs::copy_file(e.path(), dir / e.path().filename());
        const std::string base = (dir / "Archivio").string();
        checkdata::ImpostaNomeFileTmp(base);
        checkdata::TTravata::FileApri(false);
        const int64_t nt = checkdata::TTravata::FileSize();
        checkdata::TTravata due;
        bool trovata = false;
        int64_t gemello = -1;
        for (int64_t i = 0; i < nt && !trovata; ++i) {
            due.FileRead(i);
            trovata = due.Ncamp == 2 && due.Campate[0].Campata >= 1 && due.Campate[1].Campata >= 1;
            gemello = i;
        }
        const std::size_t lineePerLotto = lottiDelGemello ? static_cast<std::size_t>(nt - gemello) : lotto;
        EXPECT_TRUE(!lottiDelGemello || lineePerLotto >= 2);
        if (trovata)
            due.FileWrite(nt);
        checkdata::TTravata::FileChiudi();
        // Every span back to designed bars, as the span check leaves them.
        checkdata::TCampata::FileApri(false);
        auto c = std::make_unique<checkdata::TCampata>();
        for (int64_t k = 0; k < checkdata::TCampata::FileSize(); ++k) {
            c->FileRead(k);
            auto tab = LeggiFerriFacceCampata(*c);
            if (tab.empty())
                continue;
            for (auto& el : tab)
                for (auto& f : el)
                    f.Origine = TOrigineFerriFacce::Progettate;
            AggiornaFerriFacceCampata(*c, tab);
            c->FileWrite(k);
        }
        checkdata::TCampata::FileChiudi();
        TEsito out;
        TRisorseVerifica r(m, base + ".calcolazione", 0, TTipoFaseVerifica::FaseVerCampateElev);
        std::vector<std::unique_ptr<TRisorseVerifica>> altre;
        for (int w = 1; w < thread; ++w)
            altre.push_back(
                std::make_unique<TRisorseVerifica>(m, base + ".calcolazione", 0, TTipoFaseVerifica::FaseVerCampateElev));
        TSpargiRiverifica spargi;
        if (thread > 1)
            spargi = [&](std::size_t n, const std::function<void(std::size_t, TRisorseVerifica&)>& compito,
                         const std::function<void()>& intanto) {
                std::atomic<std::size_t> prossimo{0};
                const auto lavora = [&](TRisorseVerifica& ris) {
                    for (std::size_t j = prossimo++; j < n; j = prossimo++)
                        compito(j, ris);
                };
                std::vector<std::thread> fili;
                for (auto& a : altre)
                    fili.emplace_back([&lavora, p = a.get()] { lavora(*p); });
                // The last batch written back while the others start on this one.
                if (intanto) {
                    ++out.Sovrapposti;
                    intanto();
                }
                lavora(r);
                for (auto& f : fili)
                    f.join();
            };
        out.E = RiverificaCampateConFerriPosati(m, r, TRegistroVerificatori::Predefinito(), spargi, lineePerLotto);
        const auto byte = vantor::CaricaFile(base + ".Campate");
        out.Campate.assign(byte.begin(), byte.end());
        checkdata::ImpostaNomeFileTmp(t.E->Base);
        EXPECT_TRUE(trovata);
        return out;
    };
    const TEsito uno = corsa("seconda_verifica_uno", 1), quattro = corsa("seconda_verifica_quattro", 4);
    // Smaller batches, each written back while the next one runs; and
    // batches where the copy opens the one after its line's, which waits.
    for (const bool gemello : {false, true}) {
        SCOPED_TRACE(gemello ? "lotti del gemello" : "lotti di due linee");
        const TEsito lotti = corsa("seconda_verifica_lotti", 4, 2, gemello);
        if (!gemello) {
            EXPECT_GE(lotti.Sovrapposti, 1);
        }
        EXPECT_EQ(lotti.E.Avvisi, uno.E.Avvisi);
        EXPECT_EQ(lotti.E.Esiti.size(), uno.E.Esiti.size());
        EXPECT_EQ(lotti.E.SezioniAumentate, uno.E.SezioniAumentate);
        EXPECT_TRUE(lotti.Campate == uno.Campate);
    }
    EXPECT_GE(uno.E.Linee, 2);
    EXPECT_GT(uno.E.Campate, 2);
    EXPECT_EQ(quattro.E.Linee, uno.E.Linee);
    EXPECT_EQ(quattro.E.Campate, uno.E.Campate);
    EXPECT_EQ(quattro.E.SezioniAumentate, uno.E.SezioniAumentate);
    EXPECT_EQ(quattro.E.CampateNonVerificate, uno.E.CampateNonVerificate);
    EXPECT_EQ(quattro.E.Avvisi, uno.E.Avvisi);
    ASSERT_EQ(quattro.E.Esiti.size(), uno.E.Esiti.size());
    for (std::size_t i = 0; i < uno.E.Esiti.size(); ++i) {
        EXPECT_EQ(quattro.E.Esiti[i].Record, uno.E.Esiti[i].Record) << i;
        EXPECT_EQ(quattro.E.Esiti[i].Esito, uno.E.Esiti[i].Esito) << i;
        EXPECT_EQ(quattro.E.Esiti[i].Messaggio, uno.E.Esiti[i].Messaggio) << i;
    }
    // Each span checked once: the copy of the line found its spans laid.
    std::vector<int64_t> rec;
    for (const auto& x : uno.E.Esiti)
        rec.push_back(x.Record);
    std::sort(rec.begin(), rec.end());
    EXPECT_EQ(std::adjacent_find(rec.begin(), rec.end()), rec.end());
    EXPECT_TRUE(quattro.Campate == uno.Campate);
    fs::remove_all(fs::path(MOVRA_TEST_TMP) / "seconda_verifica_uno");
    fs::remove_all(fs::path(MOVRA_TEST_TMP) / "seconda_verifica_quattro");
    fs::remove_all(fs::path(MOVRA_TEST_TMP) / "seconda_verifica_lotti");
}

// The "double bend" anchorage preference in the bar list of every beam
// line: with 60 diameters asked (960 mm for a 16 mm bar) the bars ending at
// the first column run to its outer face less the cover, bend along it as
// far as the section allows and, with the double bend, turn again along
// the other face for the rest: their developed length from the support
// axis is the whole anchorage. Without it no end is short either: the leg
// runs on past the beam's depth into the column beyond it (a bottom bar
// into the column above), or, with no column there, turns along the other
// face all the same.
TEST(CreaFerriTravata, DoppiaPiegaCompletaLAncoraggioAllaTestata)
{
    auto& t = EsempioCrea();
    ASSERT_TRUE(t.Pronto);
    TAcciaioTravi acciaio;
    auto& m = t.E->Modello;
    auto& ac = m.EditorMateriali.AcciaioArm(1);
    const auto acPrima = ac;
    ac.fyk = 4500;
    ac.GammaS = 1.15f;
    checkdata::ImpostaNomeFileTmp(t.E->Base);
    checkdata::TTravata due;
    bool trovata = false;
    checkdata::TTravata::FileApri(false);
    for (int64_t i = 0; i < checkdata::TTravata::FileSize() && !trovata; ++i) {
        due.FileRead(i);
        trovata = due.Ncamp == 2 && due.Campate[0].Campata >= 1 && due.Campate[1].Campata >= 1;
    }
    checkdata::TTravata::FileChiudi();
    ASSERT_TRUE(trovata);
    auto& v = checkdata::PreferenzeVerifiche().Varie;
    const auto varie = v;
    v.PersAncor_Attiva = true;
    v.PersAncor_CalcDaMateriali = false;
    v.PersAncor_NumDiam = 60;
    v.PersAncor_TipoNormativa = 0;
    checkdata::TCampata::FileApri(false);
    const auto fam = LeggiFamiglieTravata(m, due, false);
    checkdata::TCampata::FileChiudi();
    const auto& l = fam.Angolo;
    ASSERT_FALSE(l.Campate.empty());
    const float asse = l.Campate.front().Xi, xs = asse - l.Appoggi.front() / 2 + l.Copriferro;
    // Developed length of a bar from its first vertex to the support axis:
    // its legs, then its level run back to the axis.
    auto sviluppo = [&](const checkdata::TFerroTravata& f) {
        float s = 0;
        for (int k = 1; k < f.Nv; ++k) {
            const auto& a = f.Vertici[static_cast<std::size_t>(k)];
            const auto& b = f.Vertici[static_cast<std::size_t>(k + 1)];
            if (std::fabs(a.y - b.y) < 0.5f && std::fabs(b.x - a.x) > 1000)
                return s + (asse - a.x);
            s += std::hypot(b.x - a.x, b.y - a.y);
        }
        return s;
    };
    ASSERT_EQ(l.ColonnaSopra.size(), l.Appoggi.size());
    for (bool doppia : {false, true}) {
        v.PersAncor_FerSupDoppiaPiega = v.PersAncor_FerInfDoppiaPiega = doppia;
        TArrayFerroTravata ferri;
        CreaFerriTravata(m, true, due, ferri, false);
        ASSERT_EQ(due.EsitoVerifica, checkdata::EV_OK) << (doppia ? "double bend" : "single bend");
        int testate = 0;
        bool nelPilastroSopra = false;
        for (const auto& f : ferri) {
            if (!FerroSuperiore(f.TipoFerro) && !FerroInferiore(f.TipoFerro))
                continue;
            float x0 = 1e9f;
            for (int k = 1; k <= f.Nv; ++k)
                x0 = std::min(x0, f.Vertici[static_cast<std::size_t>(k)].x);
            if (std::fabs(x0 - xs) > 0.5f)
                continue;
            ++testate;
            const float a = sviluppo(f), richiesto = 60.0f * f.fi;
            EXPECT_GE(a, richiesto - 1.0f) << "bar of " << int(f.fi) << " mm, " << int(f.Nv) << " vertices"
                                           << (doppia ? ", double bend" : "");
            for (int k = 1; k <= f.Nv; ++k)
                nelPilastroSopra = nelPilastroSopra || f.Vertici[static_cast<std::size_t>(k)].y > 0.5f;
        }
        EXPECT_GT(testate, 0);
        // A bottom bar's leg runs up into the column above only without the
        // double bend.
        EXPECT_EQ(nelPilastroSopra, !doppia && l.ColonnaSopra.front()) << (doppia ? "double bend" : "single bend");
    }
    v = varie;
    ac = acPrima;
}
