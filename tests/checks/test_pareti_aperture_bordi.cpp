// The D.M. 2008 edge-thickening bars of the piers of a wall with openings,
// by hand (riferimenti/pareti_aperture_bordi.py, D.M. 2008 §7.4.6.2.4): a
// wall 600 x 30 with one opening 120 cm wide, its two piers' ends; a pier
// too short for two end zones; outside a seismic zone; and where the pier's
// record keeps them.
#include <gtest/gtest.h>

#include <vector>

#include "checkdata/records/UStruttureDatiVerifiche.h"
#include "checks/walls/UProgettoPareti.h"
#include "checks/walls/UVerificaPareteAperture.h"

using namespace checks;

namespace {

TDatiInfittimentoBordiParete PareteBordiApT(bool sismica)
{
    TDatiInfittimentoBordiParete d;
    d.Normativa = vantor::TNormativa::DM2008;
    d.Richiesto = true;
    d.Sismica = sismica;
    d.ZonaCritica = true;
    d.Classe = sismica ? 'B' : 'N';
    d.t = 30;
    d.AltezzaBordi = 300;
    return d;
}

TMaschioInfittimentoBordi MaschioBordiApT(double L, int fi, int righe, double passo)
{
    return {L, fi, PosizioniUniformiMaschio(L, righe, passo)};
}

} // namespace

TEST(InfittimentoBordiMaschi, ParetePiuMaschiAMano)
{
    // Rows centred on the pier: 15 rows 20 apart on 300 cm from 10 cm.
    const auto righe = PosizioniUniformiMaschio(300, 15, 20);
    ASSERT_EQ(righe.size(), 15u);
    EXPECT_DOUBLE_EQ(righe.front(), 10);
    EXPECT_DOUBLE_EQ(righe.back(), 290);
    EXPECT_TRUE(PosizioniUniformiMaschio(300, 1, 20).empty());
    EXPECT_TRUE(PosizioniUniformiMaschio(300, 15, 0).empty());

    struct Caso {
        const char* nome;
        bool sismica;
        int fiUtente;
        double passoMaxUtente;
        std::vector<TMaschioInfittimentoBordi> maschi;
        // Per pier: present, diameter, spacing, reach at each end.
        struct Atteso {
            bool presente;
            int fi;
            double passo, sviluppo;
        };
        std::vector<Atteso> attesi;
    };
    const auto m1 = MaschioBordiApT(300, 14, 15, 20), m2 = MaschioBordiApT(180, 16, 9, 20);
    const Caso casi[] = {
        {"600x30, due maschi", true, 0, 30, {m1, m2}, {{true, 6, 10, 62.0}, {true, 6, 10, 62.2}}},
        {"Ø8 dell'utente", true, 8, 30, {m1}, {{true, 8, 10, 62.2}}},
        {"fuori zona sismica", false, 0, 25, {m1, m2}, {{true, 6, 25, 62.0}, {true, 6, 25, 62.2}}},
        {"maschio di 110", true, 0, 30, {m1, MaschioBordiApT(110, 14, 6, 20)}, {{true, 6, 10, 62.0}, {false, 0, 0, 0}}},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.nome);
        auto d = PareteBordiApT(c.sismica);
        d.FiMinOrizzUtente = c.fiUtente;
        d.PassoMaxOrizzUtente = c.passoMaxUtente;
        const auto r = ProgettaInfittimentoBordiMaschi(d, c.maschi);
        ASSERT_EQ(r.size(), c.attesi.size());
        for (std::size_t i = 0; i < r.size(); ++i) {
            SCOPED_TRACE(i);
            const auto& a = c.attesi[i];
            ASSERT_EQ(r[i].Presente(), a.presente);
            if (!a.presente) {
                EXPECT_EQ(r[i].Diametro, 0);
                EXPECT_EQ(r[i].SviluppoSx, 0);
                EXPECT_EQ(r[i].SviluppoDx, 0);
                continue;
            }
            EXPECT_TRUE(r[i].PresenzaSx && r[i].PresenzaDx);
            EXPECT_EQ(r[i].Diametro, a.fi);
            EXPECT_NEAR(r[i].Interasse, a.passo, 1e-9);
            EXPECT_NEAR(r[i].QuotaIniziale, a.passo / 2, 1e-9);
            EXPECT_NEAR(r[i].SviluppoSx, a.sviluppo, 1e-9);
            EXPECT_NEAR(r[i].SviluppoDx, a.sviluppo, 1e-9);
            EXPECT_DOUBLE_EQ(r[i].SviluppoVerticale, 300);
        }
    }
    // A 110 cm pier at an end of the wall (600 cm) carries that end's zone
    // alone, 62 cm; between two openings none.
    {
        auto d = PareteBordiApT(true);
        d.L = 600;
        auto sx = MaschioBordiApT(110, 14, 6, 20), mezzo = sx, dx = sx;
        sx.EstremoSx = true;
        dx.EstremoDx = true;
        const auto r = ProgettaInfittimentoBordiMaschi(d, {sx, mezzo, dx});
        ASSERT_EQ(r.size(), 3u);
        EXPECT_TRUE(r[0].PresenzaSx);
        EXPECT_FALSE(r[0].PresenzaDx);
        EXPECT_NEAR(r[0].SviluppoSx, 62.0, 1e-9);
        EXPECT_EQ(r[0].SviluppoDx, 0);
        EXPECT_EQ(r[0].Diametro, 6);
        EXPECT_NEAR(r[0].Interasse, 10, 1e-9);
        EXPECT_FALSE(r[1].Presente());
        EXPECT_FALSE(r[2].PresenzaSx);
        EXPECT_TRUE(r[2].PresenzaDx);
        EXPECT_NEAR(r[2].SviluppoDx, 62.0, 1e-9);
        // A wall no longer than twice the least length: none.
        d.L = 90;
        EXPECT_FALSE(ProgettaInfittimentoBordiMaschi(d, {sx}).front().Presente());
    }
    // The least lengths: 300 cm max(45, 60) = 60; 180 cm max(45, 36) = 45;
    // 110 cm max(45, 22) = 45, not past 110/2 - 10 = 45.
    EXPECT_DOUBLE_EQ(SviluppoMinInfittimento(vantor::TNormativa::DM2008, 30, 300), 60);
    EXPECT_DOUBLE_EQ(SviluppoMinInfittimento(vantor::TNormativa::DM2008, 30, 180), 45);
    EXPECT_DOUBLE_EQ(SviluppoMinInfittimento(vantor::TNormativa::DM2008, 30, 110), 45);
    // Outside a seismic zone the first bar at half the user's 25 cm.
    {
        auto d = PareteBordiApT(false);
        d.PassoMaxOrizzUtente = 25;
        EXPECT_DOUBLE_EQ(ProgettaInfittimentoBordiMaschi(d, {m1}).front().QuotaIniziale, 12.5);
    }
    // Not required (the 2018 rules, or a storey past the critical height):
    // no pier gets them.
    auto no = PareteBordiApT(true);
    no.Richiesto = false;
    for (const auto& b : ProgettaInfittimentoBordiMaschi(no, {m1, m2}))
        EXPECT_FALSE(b.Presente());
    EXPECT_TRUE(ProgettaInfittimentoBordiMaschi(PareteBordiApT(true), {}).empty());
}

// The pier's record of either kind keeps them at its own bytes, clear of
// its bands and design, and reads them back; a record written before (those
// bytes zero) reads none.
TEST(InfittimentoBordiMaschi, RecordMaschio)
{
    const auto b = ProgettaInfittimentoBordiMaschi(PareteBordiApT(true), {MaschioBordiApT(300, 14, 15, 20)}).front();
    ASSERT_TRUE(b.Presente());
    for (bool nuovo : {true, false}) {
        SCOPED_TRACE(nuovo);
        std::vector<uint8_t> e(checkdata::TPareteReg::DimSez, 0);
        EXPECT_FALSE(BordiMaschioDaRecord(e.data(), nuovo).Presente());
        ScriviBordiMaschioAperture(e.data(), nuovo, b);
        const std::size_t o = nuovo ? BordiMaschioAperture::BaseNuovo : BordiMaschioAperture::BaseRegolare;
        for (std::size_t i = 0; i < e.size(); ++i) {
            if (i < o || i >= o + ElemPareteBordi::Fine) {
                ASSERT_EQ(e[i], 0) << i;
            }
        }
        const auto r = BordiMaschioDaRecord(e.data(), nuovo);
        EXPECT_TRUE(r.PresenzaSx && r.PresenzaDx);
        EXPECT_EQ(r.Diametro, 6);
        EXPECT_FLOAT_EQ(static_cast<float>(r.Interasse), 10.0f);
        EXPECT_FLOAT_EQ(static_cast<float>(r.QuotaIniziale), 5.0f);
        EXPECT_FLOAT_EQ(static_cast<float>(r.SviluppoSx), 62.0f);
        EXPECT_FLOAT_EQ(static_cast<float>(r.SviluppoDx), 62.0f);
        EXPECT_FLOAT_EQ(static_cast<float>(r.SviluppoVerticale), 300.0f);
        // None written over them: the block back to zero.
        ScriviBordiMaschioAperture(e.data(), nuovo, TInfittimentoBordiPareteCA{});
        for (uint8_t x : e)
            ASSERT_EQ(x, 0);
    }
}
