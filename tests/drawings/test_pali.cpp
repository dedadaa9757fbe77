// The RC pile sheet: the worked piles of riferimenti/pali.py (sections,
// bars, stirrup zones, the bar split into commercial lengths with its laps,
// text heights, the bill), the pile read from a ".Plinti" record, the
// messages of a record without a critical zone and of the piles not drawn
// yet, and the sheet through the DXF check with its five layers only.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <filesystem>
#include <map>
#include <set>
#include <vector>

#include "checkdata/records/UStruttureDatiVerifiche.h"
#include "checks/foundations/URecordPlinto.h"
#include "drawings/UElenchiGraficizzazione.h"
#include "drawings/UFasePlinti.h"
#include "drawings/fondazioni/UDisegnoPali.h"
#include "platform/vantor/Dxfreaderd.h"
#include "platform/vantor/Errori.h"
#include "support/ControlloDxf.h"

using namespace drawings;
using namespace drawings::fondazioni;
namespace fs = std::filesystem;

namespace pali {

// Pile 60, 15 m, cover 5, 8Ø18, spiral Ø8 at 10 over 3 m at the head, 20
// below, under a plinth 80 high; commercial length 1200; C25/30, B450C.
DatiPaloCA Palo15m()
{
    DatiPaloCA d;
    d.CodiceNorma = 6;
    d.Cls = "C25/30";
    d.Acciaio = "B450C";
    d.Numero = 4;
    d.L = 1500;
    d.R = 30;
    d.c = 5;
    d.n = 8;
    d.fi = 1.8f;
    d.fis = 0.8f;
    d.H = 80;
    d.s = 20;
    d.sc = 10;
    d.Lc = 300;
    d.Lb = 1200;
    d.fck = 25;
    d.fyk = 450;
    return d;
}

struct TFoglio {
    TContestoDisegno ctx;
    vantor::TDXFReaderD dxf;
    TLunghezzeFerriPlinto lunghezze{};
    TPaloDisegnato p;
    explicit TFoglio(const DatiPaloCA& d)
    {
        TDestinazioneControlloDxf dest(ctx, TControlloDxf(dxf));
        TModExpDxfReader w;
        w.ApriFile(dest);
        p = DisegnaPaloCA(w, d, lunghezze);
        w.ChiudiFile();
    }
    const auto& E() const { return dxf.Disegno().entita; }
    const vantor::DxfEntita* Testo(const std::string& t) const
    {
        for (const auto& e : E())
            if (e.tipo == vantor::DxfTipo::Testo && e.testo == t) return &e;
        return nullptr;
    }
    const vantor::DxfEntita* Quota(const std::string& t) const
    {
        for (const auto& e : E())
            if (e.tipo == vantor::DxfTipo::Quota && e.testo == t) return &e;
        return nullptr;
    }
};

void ControllaDxf(const TFoglio& f, const std::string& nome)
{
    const fs::path dir = fs::path(MOVRA_TEST_TMP) / "pali";
    fs::create_directories(dir);
    const fs::path dxf = dir / (nome + ".dxf");
    auto copia = f.dxf;
    ASSERT_TRUE(copia.WriteDXF(dxf.string(), false, 4, 2000)) << copia.UltimoErrore();
    controllo_dxf::TControlliRinviati::Aggiungi(dxf);
    // No outline, bar or stirrup runs across a label, a callout or a title
    // ("PARTICOLARE  PALO" crossed the pile, callouts the section at the toe,
    // a short piece's label the hatch of the lap above it).
    int codice = -1;
    const std::string log =
        controllo_dxf::LineeSuiTesti({dxf}, "LivContorno,LivArmatura,LivArmaturaSt", codice, 0.25, "LivScritte");
    EXPECT_EQ(codice, 0) << log;
}

const std::set<std::string> kLivelli{"LivContorno", "LivArmatura", "LivArmaturaSt", "LivQuote", "LivScritte"};

TEST(FoglioPali, PaloCAQuindiciMetri)
{
    const TFoglio f(Palo15m());
    // Text heights from L = 1500: 7, 8, 13.
    EXPECT_EQ(f.p.h1, 7);
    EXPECT_EQ(f.p.h2, 8);
    EXPECT_EQ(f.p.h3, 13);
    // Section: 8 bars of radius 0.9 on the circle 30 - 5 - 0.8 - 0.9 = 23.3 around (30, 30).
    int barre = 0;
    for (const auto& e : f.E())
        if (e.tipo == vantor::DxfTipo::Cerchio && e.layer == "LivArmatura") {
            ++barre;
            EXPECT_NEAR(e.raggio, 0.9, 1e-5);
            EXPECT_NEAR(std::hypot(e.punti[0].X - 30, e.punti[0].Y - 30), 23.3, 1e-4);
        }
    EXPECT_EQ(barre, 8);
    // Bars bent 70 into the plinth with hooks of 15; 31 head stirrups.
    EXPECT_FLOAT_EQ(f.p.E, 70);
    EXPECT_FLOAT_EQ(f.p.K, 15);
    // C25/30, B450C: lbd = 65.4 < the lap 2 x 72.
    EXPECT_NEAR(LunghezzaAncoraggioPalo(1.8f, 25, 450), 65.4, 0.05);
    EXPECT_FLOAT_EQ(f.p.Lo, 72);
    EXPECT_EQ(f.p.nc, 31);
    ASSERT_TRUE(f.Testo("STAFFE ø 8/10"));
    ASSERT_TRUE(f.Testo("STAFFE ø 8/20"));
    for (const char* q : {"300", "1200", "1500", "60", "15"}) {
        const auto* e = f.Quota(q);
        ASSERT_TRUE(e) << q;
        EXPECT_DOUBLE_EQ(e->altezza, 7) << q;
    }
    // Split: 1200 (hook included) and 529; Σ = 1585 + one lap of 144 = 1729.
    ASSERT_EQ(f.p.Pezzi.size(), 2u);
    EXPECT_NEAR(f.p.Pezzi[0], 1200, 1e-3);
    EXPECT_NEAR(f.p.Pezzi[1], 529, 1e-3);
    EXPECT_NEAR(f.p.Pezzi[0] + f.p.Pezzi[1], 1729, 1e-3);
    EXPECT_TRUE(f.Testo("8 ø 18 L= 1200"));
    EXPECT_TRUE(f.Testo("8 ø 18 L= 529"));
    // The bill: 8 bars x 1729.
    EXPECT_NEAR(f.lunghezze[18], 13832, 1e-2);
    for (int d = 1; d <= 40; ++d)
        if (d != 18) {
            EXPECT_EQ(f.lunghezze[static_cast<std::size_t>(d)], 0.0f) << d;
        }
    // Titles, number and the materials note.
    const auto* t = f.Testo("Plinto n° 4");
    ASSERT_TRUE(t);
    EXPECT_DOUBLE_EQ(t->altezza, 13);
    EXPECT_TRUE(f.Testo("PARTICOLARE  PALO"));
    EXPECT_TRUE(f.Testo("SEZIONE TRASVERSALE PALO"));
    EXPECT_TRUE(f.Testo("Cls = Classe C25/30"));
    EXPECT_TRUE(f.Testo("Acciaio = B450C"));
    EXPECT_TRUE(f.Testo("Cop. = 5 cm"));
    for (const auto& e : f.E()) EXPECT_TRUE(kLivelli.count(e.layer)) << e.layer;
    for (const auto& l : f.dxf.Disegno().layer)
        if (l.nome != "0") {
            EXPECT_TRUE(kLivelli.count(l.nome)) << l.nome;
        }
    ControllaDxf(f, "palo_15m");
}

TEST(FoglioPali, PaloNudoZonaCriticaIntera)
{
    // A bare pile 50, 6 m, 6Ø16 with the head pitch all along: bars
    // straight 64 above the head, one piece of 664, no ordinary zone.
    DatiPaloCA d = Palo15m();
    d.Numero = 3;
    d.L = 600;
    d.R = 25;
    d.c = 4;
    d.n = 6;
    d.fi = 1.6f;
    d.H = 0;
    d.Lc = 600;
    d.fck = d.fyk = 0;
    const TFoglio f(d);
    EXPECT_EQ(f.p.h1, 6);
    EXPECT_EQ(f.p.h3, 9);
    EXPECT_NEAR(f.p.E, 64, 1e-4);
    EXPECT_FLOAT_EQ(f.p.K, 0);
    EXPECT_EQ(f.p.nc, 61);
    ASSERT_EQ(f.p.Pezzi.size(), 1u);
    EXPECT_NEAR(f.p.Pezzi[0], 664, 1e-3);
    EXPECT_TRUE(f.Testo("6 ø 16 L= 664"));
    EXPECT_TRUE(f.Testo("Palo n° 3"));
    EXPECT_FALSE(f.Testo("STAFFE ø 8/20"));
    EXPECT_NEAR(f.lunghezze[16], 3984, 1e-2);
    for (const auto& e : f.E())
        if (e.tipo == vantor::DxfTipo::Cerchio && e.layer == "LivArmatura") {
            EXPECT_NEAR(std::hypot(e.punti[0].X - 25, e.punti[0].Y - 25), 19.4, 1e-4);
        }
    ControllaDxf(f, "palo_nudo");
}

// The bar against the commercial length 1140 (riferimenti/pali.py, case 4):
// 8Ø16 straight 64 into a plinth 80 high, lap 2 x 64 = 128 >= lbd = 58.1.
// A bar no longer than the commercial length is one piece (the 10 m pile's
// 1064 was cut into 1064 and a stub of 128, the 20 m pile's into three);
// a longer one is cut with laps of 128, the pieces summing to the bar and
// its laps, the bill n x that sum.
TEST(FoglioPali, BarraNonPiuLungaDellaCommercialeInUnPezzo)
{
    struct TCaso {
        int L;
        std::vector<float> pezzi;
        float somma, distinta;
    };
    const TCaso casi[] = {{1000, {1064}, 1064, 8512}, {1076, {1140}, 1140, 9120}, {2000, {1140, 1052}, 2192, 17536}};
    for (const auto& c : casi) {
        SCOPED_TRACE(c.L);
        DatiPaloCA d = Palo15m();
        d.L = c.L;
        d.fi = 1.6f;
        d.Lb = 1140;
        const TFoglio f(d);
        EXPECT_FLOAT_EQ(f.p.E, 64);
        EXPECT_FLOAT_EQ(f.p.K, 0);
        EXPECT_FLOAT_EQ(f.p.Lo, 64);
        EXPECT_NEAR(LunghezzaAncoraggioPalo(1.6f, 25, 450), 58.1, 0.05);
        EXPECT_GE(2 * f.p.Lo, LunghezzaAncoraggioPalo(1.6f, 25, 450));
        ASSERT_EQ(f.p.Pezzi.size(), c.pezzi.size());
        float somma = 0;
        for (std::size_t k = 0; k < c.pezzi.size(); ++k) {
            EXPECT_NEAR(f.p.Pezzi[k], c.pezzi[k], 1e-3) << k;
            EXPECT_LE(f.p.Pezzi[k], 1140.0f) << k;
            somma += f.p.Pezzi[k];
        }
        EXPECT_NEAR(somma, c.somma, 1e-3);
        EXPECT_NEAR(somma, c.L + 64 + 128.0f * static_cast<float>(c.pezzi.size() - 1), 1e-3);
        EXPECT_NEAR(f.lunghezze[16], c.distinta, 1e-2);
        EXPECT_TRUE(f.Testo("8 ø 16 L= " + std::to_string(static_cast<int>(c.pezzi[0]))));
        ControllaDxf(f, "palo_commerciale_" + std::to_string(c.L));
    }
}

// A ".Plinti" record holding the 15 m pile in its base-envelope results.
std::vector<uint8_t> RecordPalo(float passoCritico)
{
    namespace P = checkdata::plinto;
    namespace Q = checks::ris_plinto::palo;
    std::vector<uint8_t> r(P::Dimensione, 0);
    auto F = [&](std::size_t off, auto v) { std::memcpy(r.data() + off, &v, sizeof v); };
    const std::size_t b = P::Blocchi[0] + checks::ris_plinto::Inizio;
    F(2, int32_t{4});        // fixed line: a column's plinth
    F(71, int32_t{9});
    F(b + Q::cop, 5.0f);
    F(b + Q::NumeroFerriLong, int32_t{8});
    r[b + Q::FiArmLong] = 18;
    r[b + Q::FiStaffe] = 8;
    F(b + Q::PassoAsCerch, 20.0f);
    F(b + Q::PassoAsCerchZonaCritica, passoCritico);
    F(b + Q::LunghZonaCritica, 300.0f);
    r[b + Q::Arm_Long_Pali_Unif] = 1;
    r[P::Esito] = 1;
    return r;
}

TTipoPaloDisegno Tipo()
{
    TTipoPaloDisegno t;
    t.Cls = "C25/30";
    t.Acciaio = "B450C";
    t.fck = 25;
    t.fyk = 450;
    t.Altezza = 80;
    t.DiametroPalo = 60;
    t.LunghezzaPalo = 1500;
    t.LungCommFer = 1200;
    return t;
}

TEST(FoglioPali, DalRecordEMessaggi)
{
    RegistraFasePlinti();
    EXPECT_TRUE(RoutineFaseRegistrata(Fase_Pali));
    TModExpDxfReader chiuso;
    TLunghezzeFerriPlinto l{};
    l[12] = 99;  // an earlier pile's lengths never survive
    const auto p = DisegnaPaloPlintoCaricato(chiuso, RecordPalo(10), 2, Tipo(), l);
    EXPECT_EQ(p.nc, 31);
    ASSERT_EQ(p.Pezzi.size(), 2u);
    EXPECT_NEAR(l[18], 13832, 1e-2);
    EXPECT_EQ(l[12], 0.0f);
    EXPECT_EQ(LeggiDatiPaloCA(RecordPalo(10), 2, Tipo()).Numero, 4);
    // No critical pitch in the record: a message, not the ordinary pitch at the head.
    try {
        DisegnaPaloPlintoCaricato(chiuso, RecordPalo(0), 2, Tipo(), l);
        ADD_FAILURE() << "nessun errore";
    } catch (const vantor::EMovra& e) {
        EXPECT_NE(std::string(e.what()).find("zona critica"), std::string::npos) << e.what();
    }
    auto micro = Tipo();
    micro.Micropalo = true;
    EXPECT_THROW(DisegnaPaloPlintoCaricato(chiuso, RecordPalo(10), 2, micro, l), vantor::EMovra);
    auto divisa = Tipo();
    divisa.ArmaturaUniforme = false;
    auto r = RecordPalo(10);
    r[checkdata::plinto::Blocchi[0] + checks::ris_plinto::Inizio + checks::ris_plinto::palo::Arm_Long_Pali_Unif] = 0;
    std::memcpy(r.data() + checkdata::plinto::Blocchi[0] + checks::ris_plinto::Inizio +
                    checks::ris_plinto::palo::NumeroFerriLongINF,
                "\x06\0\0\0", 4);
    EXPECT_THROW(DisegnaPaloPlintoCaricato(chiuso, r, 2, divisa, l), vantor::EMovra);
}

// A pile whose lower 10 m have 6 bars of their own under 8 above
// (riferimenti/pali.py, case 3): the sheet split at the joint, each
// stretch's bar split into commercial lengths of 600 with laps of 2 x 64,
// the lower bars lapped 128 into the upper stretch, the spiral going on
// from the upper's last stirrup to the toe; before, such a pile was not
// drawn at all.
TEST(FoglioPali, TrattoInferioreArmatoAParte)
{
    DatiPaloCA d = Palo15m();
    d.L = 2400;
    d.fi = 1.6f;
    d.Lb = 600;
    d.LInf = 1000;
    d.nInf = 6;
    d.sInf = 20;
    for (const int norma : {6, 5}) {
        SCOPED_TRACE(norma);
        d.CodiceNorma = norma;
        const TFoglio f(d);
        EXPECT_EQ(f.p.h1, 7);
        EXPECT_EQ(f.p.h2, 8);
        EXPECT_EQ(f.p.h3, 12);
        EXPECT_FLOAT_EQ(f.p.Lo, 64);
        EXPECT_FLOAT_EQ(f.p.E, 64);
        EXPECT_FLOAT_EQ(f.p.K, 0);
        EXPECT_EQ(f.p.nc, 30);
        EXPECT_EQ(f.p.no, 55);
        EXPECT_FLOAT_EQ(f.p.yUltima, 1000);
        EXPECT_EQ(f.p.m, 50);
        ASSERT_EQ(f.p.Pezzi.size(), 3u);
        ASSERT_EQ(f.p.PezziInf.size(), 3u);
        const float sup[] = {600, 600, 520}, inf[] = {600, 600, 184};
        EXPECT_NEAR(f.p.Pezzi[0] + f.p.Pezzi[1] + f.p.Pezzi[2], 1720, 1e-3);
        EXPECT_NEAR(f.p.PezziInf[0] + f.p.PezziInf[1] + f.p.PezziInf[2], 1384, 1e-3);
        for (std::size_t k = 0; k < 3; ++k) {
            EXPECT_NEAR(f.p.Pezzi[k], sup[k], 1e-3) << k;
            EXPECT_NEAR(f.p.PezziInf[k], inf[k], 1e-3) << k;
        }
        EXPECT_NEAR(f.lunghezze[16], 22064, 1e-2); // 8 x 1720 + 6 x 1384
        EXPECT_TRUE(f.Testo("8 ø 16 L= 520"));
        EXPECT_TRUE(f.Testo("6 ø 16 L= 184"));
        EXPECT_TRUE(f.Testo("STAFFE ø 8/10"));
        EXPECT_TRUE(f.Testo("STAFFE ø 8/20"));
        for (const char* q : {"300", "1100", "1000", "2400", "60"}) EXPECT_TRUE(f.Quota(q)) << q;
        // Both sections: 8 bars above, 6 below; the lower bars from 128
        // above the last upper stirrup down to the toe.
        int barreSezione = 0, barreInf = 0, staffe = 0;
        for (const auto& e : f.E()) {
            EXPECT_TRUE(kLivelli.count(e.layer)) << e.layer;
            if (e.tipo == vantor::DxfTipo::Cerchio && e.layer == "LivArmatura") ++barreSezione;
            if (e.tipo != vantor::DxfTipo::Cerchio && e.layer == "LivArmaturaSt") ++staffe;
            if (e.layer == "LivArmatura" && e.punti.size() == 2 && std::fabs(e.punti[0].X - e.punti[1].X) < 1e-3 &&
                std::fabs(std::max(e.punti[0].Y, e.punti[1].Y) - 1128) < 1e-3 &&
                std::fabs(std::min(e.punti[0].Y, e.punti[1].Y)) < 1e-3)
                ++barreInf;
        }
        EXPECT_EQ(barreSezione, 14);
        EXPECT_EQ(barreInf, 6);
        // The top line, the head zone (30 turns, or 29 hoops under it and
        // the ordinary spiral's flat turn; the head's hoop was drawn twice),
        // 55 ordinary turns, the lower spiral's first line, 49 turns and the
        // closing one.
        EXPECT_EQ(staffe, 137);
        EXPECT_TRUE(f.Testo("Plinto n° 4"));
        ControllaDxf(f, norma == 6 ? "palo_tratto_inferiore" : "palo_tratto_inferiore_spirale");
    }
    // From the record of a check that designed the lower stretch.
    namespace Q = checks::ris_plinto::palo;
    auto r = RecordPalo(10);
    const std::size_t b = checkdata::plinto::Blocchi[0] + checks::ris_plinto::Inizio;
    auto F = [&](std::size_t off, auto v) { std::memcpy(r.data() + b + off, &v, sizeof v); };
    r[b + Q::Arm_Long_Pali_Unif] = 0;
    F(Q::NumeroFerriLongINF, int32_t{6});
    F(Q::LunghPaloINF, int32_t{1000});
    F(Q::PassoArmCerchINF, 20.0f);
    auto tipo = Tipo();
    tipo.ArmaturaUniforme = false;
    tipo.LunghezzaPalo = 2400;
    tipo.LungCommFer = 600;
    TModExpDxfReader chiuso;
    TLunghezzeFerriPlinto l{};
    const auto p = DisegnaPaloPlintoCaricato(chiuso, r, 2, tipo, l);
    ASSERT_FALSE(p.PezziInf.empty());
    float somma = 0;
    for (float x : p.Pezzi) somma += 8 * x;
    for (float x : p.PezziInf) somma += 6 * x;
    EXPECT_NEAR(l[18], somma, 1e-2);
    // Uniform bars asked by the preferences: the lower stretch is not read.
    tipo.ArmaturaUniforme = true;
    EXPECT_TRUE(DisegnaPaloPlintoCaricato(chiuso, r, 2, tipo, l).PezziInf.empty());
}

// The stirrups' steel a pile sheet draws, which the pile bill takes
// (riferimenti/pali.py, case 6): on the stirrup's centre line 30 - 5 - 0.4
// = 24.6, the NTC 2018 head zone's hoops 171 cm each, every spiral a helix
// over its drawn height at its own pitch; the 24 m pile's lower stretch at
// 30 where its upper stretch takes 20. No stirrup lies below the toe: the
// bare pile critical all along (r 20.6, hoops 145 cm) had its last hoop or
// turn drawn 10 cm under it (62 hoops, 61 turns), now 61 hoops or 60 turns.
// Each line drawn across the pile where a spiral starts is a flat turn, a
// whole circle (2 pi 24.6 = 154.566), billed once: the spiral's at the head
// (under NTC 2018 that line is the first hoop), at the foot of the NTC 2018
// head zone (it was a hoop) and the lower stretch's at the joint. A spiral
// is one coil per cage, the cage cut where its bars are: each joint inside
// a spiral is ticked, noted under its callout and billed with its overlap
// of 64 along the wire (15 m: one joint at 529; 24 m: 1992, 1520, 656, 184;
// before 14 745.37, 14 229.51, 19 275.95, 18 776.20).
TEST(FoglioPali, StaffeSviluppateComeDisegnate)
{
    EXPECT_NEAR(GiroChiusoSpiralePalo(24.6), 154.566, 5e-4);
    EXPECT_EQ(GiroChiusoSpiralePalo(0), 0.0);
    struct TCaso {
        int norma, L;
        float LInf, sInf;
        double sviluppo;
    };
    EXPECT_FLOAT_EQ(SovrapposizioneSpiralePalo(0.8f, 25, 450), 64.0f);
    const std::vector<float> giunti15{529}, giunti24{1992, 1520, 656, 184};
    for (const TCaso c : {TCaso{6, 1500, 0, 0, 14792.93}, TCaso{5, 1500, 0, 0, 14293.51},
                          TCaso{6, 2400, 1000, 30, 19515.51}, TCaso{5, 2400, 1000, 30, 19032.20},
                          TCaso{6, 600, 0, 0, 8845.0}, TCaso{5, 600, 0, 0, 7918.59}}) {
        SCOPED_TRACE(std::to_string(c.norma) + " " + std::to_string(c.L));
        DatiPaloCA d = Palo15m();
        d.CodiceNorma = c.norma;
        d.L = c.L;
        if (c.L == 600) {
            // The bare pile of PaloNudoZonaCriticaIntera.
            d.R = 25;
            d.c = 4;
            d.n = 6;
            d.fi = 1.6f;
            d.H = 0;
            d.Lc = 600;
            d.fck = d.fyk = 0;
        }
        if (c.LInf > 0) {
            d.fi = 1.6f;
            d.Lb = 600;
            d.LInf = c.LInf;
            d.nInf = 6;
            d.sInf = c.sInf;
        }
        const TFoglio f(d);
        EXPECT_NEAR(f.p.SviluppoStaffe, c.sviluppo, 0.01);
        const auto& giunti = c.L == 1500 ? giunti15 : c.L == 2400 ? giunti24 : std::vector<float>{};
        EXPECT_EQ(f.p.GiuntiSpirale, giunti);
        EXPECT_EQ(f.Testo("SPIRALE IN 2 PEZZI, SOVRAPP. 64 AI GIUNTI") != nullptr, c.L == 1500);
        EXPECT_EQ(f.Testo("SPIRALE IN 3 PEZZI, SOVRAPP. 64 AI GIUNTI") != nullptr, c.L == 2400);
        // The stirrups stay out of the bars' lengths; each line across the
        // pile is drawn once.
        EXPECT_EQ(f.lunghezze[8], 0.0f);
        std::map<long, int> linee;
        int tacche = 0;
        for (const auto& e : f.E()) {
            if (e.layer == "LivArmaturaSt" && e.tipo != vantor::DxfTipo::Cerchio) {
                for (const auto& q : e.punti) EXPECT_GE(q.Y, d.Y0 - 1e-3);
                if (e.punti.size() == 2 && std::fabs(e.punti[0].Y - e.punti[1].Y) < 1e-3)
                    ++linee[std::lround(e.punti[0].Y * 10)];
            }
            if (e.layer == "LivScritte" && e.punti.size() == 2 && std::fabs(e.punti[0].Y - e.punti[1].Y) < 1e-3)
                for (float y : giunti)
                    if (std::fabs(e.punti[0].Y - y) < 1e-3) ++tacche;
        }
        for (const auto& [y, n] : linee) EXPECT_EQ(n, 1) << y / 10.0;
        EXPECT_EQ(tacche, static_cast<int>(giunti.size()));
        ControllaDxf(f, "palo_spire_" + std::to_string(c.norma) + "_" + std::to_string(c.L));
    }
}

} // namespace pali

namespace pali {

// A short ordinary zone at the toe (6 m bare pile, head zone 5 m): its
// callout and the head zone's stay above the transverse section and its
// title, each on a stirrup.
TEST(FoglioPali, RichiamiSopraLaSezione)
{
    for (const int norma : {6, 5}) {
        DatiPaloCA d = Palo15m();
        d.CodiceNorma = norma;
        d.L = 600;
        d.R = 25;
        d.c = 4;
        d.n = 6;
        d.fi = 1.6f;
        d.H = 0;
        d.Lc = 500;
        const TFoglio f(d);
        for (const auto& e : f.E())
            if (e.tipo == vantor::DxfTipo::Testo && e.testo.rfind("STAFFE", 0) == 0)
                EXPECT_GT(e.punti[0].Y, d.Y0 + 2 * d.R + 12 + f.p.h2) << e.testo;
        ControllaDxf(f, "palo_richiami_" + std::to_string(norma));
    }
}

} // namespace pali
