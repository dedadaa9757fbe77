// Section results condensed into span and column records.
#include <gtest/gtest.h>

#include <memory>

#include "checkdata/sections/URisultatiSezioni.h"

using namespace checkdata;

namespace risultati_prova {

// Builds one 140-byte section result with the fields these tests read back: the moment at byte 0,
// a fixed 7 at byte 12, the ranking value at byte 24. The saver picks the governing section by the
// lowest value at 24.
TMomResELEMENTO Flessione(float rango, float m = 5, float b36 = 1)
{
    TMomResELEMENTO r;
    r.Set<float>(0, m);
    r.Set<float>(12, 7);
    r.Set<float>(24, rango);
    r.Set<float>(36, b36);
    return r;
}

// One member of `n` sections, ranking values given.
TRisultatiCampata Campata(const std::vector<float>& rango)
{
    TRisultatiCampata r(1);
    for (float v : rango) {
        TRisultatiSezione s;
        // The ranking value also serves as the moment and, below, as the stress at byte 28. A
        // saved record therefore tells which section it came from: ranking 3 must come with moment
        // -3 and stress 3.
        s.Slu = Flessione(v, v);
        TTensioniSezione t;
        t.Set<float>(28, v);
        t.Set<float>(0, 3);
        s.Tens[0] = t;
        r[0].push_back(s);
    }
    return r;
}

} // namespace risultati_prova

// Checks the sign rule of both copy functions. With the switch off, the fields at 0 and 12 are
// both negated; with it on, 12 keeps its sign.
TEST(RisultatiSezioni, CopieConSegni)
{
    std::array<uint8_t, 140> a{};
    CopiaRisultatoSezione(risultati_prova::Flessione(2, 5), false, a.data());
    float v;
    std::memcpy(&v, a.data(), 4);
    EXPECT_EQ(v, -5);
    std::memcpy(&v, a.data() + 12, 4);
    EXPECT_EQ(v, -7);
    // The same buffer is used again, so this copy has to replace the -7 left at byte 12 with +7.
    CopiaRisultatoSezione(risultati_prova::Flessione(2, 5), true, a.data());
    std::memcpy(&v, a.data() + 12, 4);
    EXPECT_EQ(v, 7); // base-envelope switch: only the first three change sign
    TFessurazioneSezione f;
    f.Set<float>(0, 1), f.Set<float>(4, 2), f.Set<float>(8, 3);
    std::array<uint8_t, 28> b{};
    CopiaFessurazioneSezione(f, b.data());
    std::memcpy(&v, b.data(), 4);
    EXPECT_EQ(v, 1);
    std::memcpy(&v, b.data() + 8, 4);
    // Within the cracking record the sign rule differs by field: the one at 0 stays 1, the one at
    // 8 turns from 3 to -3.
    EXPECT_EQ(v, -3);
}

TEST(RisultatiSezioni, CampataZoneOppureEstremiEPeggiore)
{
    // The buffer is large, hence on the heap, and make_unique zeroes it. It must outlive the view
    // built on its data below.
    auto rec = std::make_unique<std::array<uint8_t, 89650>>();
    auto sleRec = std::make_unique<std::array<uint8_t, 858>>();
    TCampataPreFleSLU pre(rec->data());
    TCampataSLE sle(sleRec->data());
    // Seven sections on 600 cm: 0, 100, ..., 600; ranking values below.
    const auto r = risultati_prova::Campata({5, 3, 4, 9, 2, 8, 6});
    TOpzioniSalvaCampata o;
    o.Luce = 600;
    o.Sle[0] = {true, false};
    // Each zone keeps its lowest ranking value, and a section on a boundary counts for both zones.
    // 0-200 holds 5, 3, 4 and gives 3 at 100 cm; 200-400 holds 4, 9, 2 and gives 2 at 400 cm;
    // 400-600 holds 2, 8, 6 and gives that same 2.
    o.CampataVerificata = false; // zone mode: thirds of 200 cm
    SalvaRisultatiVerificheCampata({600}, r, o, pre, sle);
    EXPECT_EQ(pre.B(TCampataPreFleSLU::NumElemVer), 1);
    EXPECT_EQ(pre.B(TCampataPreFleSLU::NumSezPerElemVer), 7);
    EXPECT_EQ(pre.Get<float>(TCampataPreFleSLU::ValResSezTrave + 24), 3.0f);       // zone 0-200: section 2
    EXPECT_EQ(pre.Get<float>(TCampataPreFleSLU::Xpos), 100.0f);
    EXPECT_EQ(pre.Get<float>(TCampataPreFleSLU::ValResSezTrave + 140 + 24), 2.0f); // 200-400: section 5
    // Section numbers are stored from 1, so the section at 400 cm, index 4, is number 5.
    EXPECT_EQ(pre.B(TCampataPreFleSLU::Sez_Id + 3), 5);
    EXPECT_EQ(pre.Get<float>(TCampataPreFleSLU::ValResSezTrave + 280 + 24), 2.0f); // 400-600 includes 400
    EXPECT_EQ(pre.Get<float>(TCampataPreFleSLU::ValResSezTrave + 4 * 0), -3.0f);   // sign changed
    EXPECT_TRUE(sle.Bool(TCampataSLErfq::Tens_Eseguita));
    EXPECT_EQ(sle.Get<float>(TCampataSLErfq::Tensioni + 28), 3.0f);

    // A passing span: ends and the worst in between.
    std::fill(rec->begin(), rec->end(), 0);
    // The three slots now mean start, worst in between and end: 5 at 0 cm, then the lowest of 3,
    // 4, 9, 2, 8, which is 2 at 400 cm, then 6 at 600 cm.
    o.CampataVerificata = true;
    SalvaRisultatiVerificheCampata({600}, r, o, pre, sle);
    EXPECT_EQ(pre.Get<float>(TCampataPreFleSLU::ValResSezTrave + 24), 5.0f);
    EXPECT_EQ(pre.Get<float>(TCampataPreFleSLU::ValResSezTrave + 140 + 24), 2.0f);
    EXPECT_EQ(pre.Get<float>(TCampataPreFleSLU::Xpos + 4), 400.0f);
    EXPECT_EQ(pre.Get<float>(TCampataPreFleSLU::ValResSezTrave + 280 + 24), 6.0f);
    EXPECT_EQ(pre.Get<float>(TCampataPreFleSLU::Xpos + 8), 600.0f);
    EXPECT_EQ(sle.Get<float>(TCampataSLErfq::Tensioni + 40 + 28), 2.0f); // stresses of the worst
    // One member of two sections: the worst search finds nothing.
    SalvaRisultatiVerificheCampata({600}, risultati_prova::Campata({5, 3}), o, pre, sle);
    // With sections at the two ends only there is no candidate between them, and the middle slot
    // carries 32000 as its ranking. Read that as "none found", not as a computed value.
    EXPECT_EQ(pre.Get<float>(TCampataPreFleSLU::ValResSezTrave + 140 + 24), 32000.0f);
    EXPECT_EQ(pre.B(TCampataPreFleSLU::Sez_Id + 2), 1);
    // Seven sections per member are accepted above; ten are refused with an exception.
    TRisultatiCampata troppe(1, std::vector<TRisultatiSezione>(10));
    EXPECT_THROW(SalvaRisultatiVerificheCampata({600}, troppe, o, pre, sle), vantor::ERangeError);
}

TEST(RisultatiSezioni, ColonnaTreSezioni)
{
    auto rec = std::make_unique<std::array<uint8_t, 2805>>();
    TColonnaPreFleSLU b(rec->data());
    std::vector<std::vector<TMomResELEMENTO>> slu;
    // Station i gets ranking i + 1, so the value found in a slot names the station: five stations
    // on 400 cm stand 100 cm apart and the third, at 200 cm, carries 3.
    for (int i = 0; i < 5; ++i)
        slu.push_back({risultati_prova::Flessione(static_cast<float>(i + 1))});
    TOpzioniSalvaColonna o;
    o.Luce = 400;
    SalvaValResSezColonna({5}, {400}, slu, nullptr, o, b);
    EXPECT_EQ(b.Get<float>(TColonnaPreFleSLU::ValResSezTrave + 24), 1.0f);
    EXPECT_EQ(b.Get<float>(TColonnaPreFleSLU::ValResSezTrave + 140 + 24), 3.0f); // middle station
    EXPECT_EQ(b.Get<float>(TColonnaPreFleSLU::Xpos + 4), 200.0f);
    EXPECT_EQ(b.Get<float>(TColonnaPreFleSLU::ValResSezTrave + 280 + 24), 5.0f);
    // Four stations: the later of the two equally near ones.
    slu.pop_back();
    // Stations now stand at 0, 133.3, 266.7 and 400 cm. The second and third are both 66.7 cm from
    // mid-height; the third wins, giving 3 and not 2.
    SalvaValResSezColonna({4}, {400}, slu, nullptr, o, b);
    EXPECT_EQ(b.Get<float>(TColonnaPreFleSLU::ValResSezTrave + 140 + 24), 3.0f);
    // Head and foot only: the middle keeps what it had.
    o.VerifSoloTestaPiede = 1;
    std::vector<std::vector<TMomResELEMENTO>> due{{risultati_prova::Flessione(7)}, {risultati_prova::Flessione(8)}};
    SalvaValResSezColonna({2}, {400}, due, nullptr, o, b);
    // The saver leaves a slot it doesn't write as it was, so a reused buffer still shows the
    // earlier middle section here.
    EXPECT_EQ(b.Get<float>(TColonnaPreFleSLU::ValResSezTrave + 140 + 24), 3.0f);
    EXPECT_EQ(b.Get<float>(TColonnaPreFleSLU::ValResSezTrave + 280 + 24), 8.0f);
}

// Which sections and directions a column's record holds: those the saver
// wrote, never the empty entries of a head-and-foot or biaxial check.
TEST(RisultatiSezioni, ColonnaSezioniScritte)
{
    using P = TColonnaPreFleSLU;
    // The first two members are the inputs; mezzo and y say whether a middle section and the
    // second direction are expected in the record.
    struct TCaso {
        int soloTestaPiede;
        bool retta;
        bool mezzo, y;
    };
    // Switch value 1 drops the middle section, while 0 and 2 keep it. The second direction depends
    // on retta alone.
    const TCaso casi[] = {{0, false, true, false}, {1, false, false, false}, {2, false, true, false},
                          {0, true, true, true},   {1, true, false, true}};
    for (const auto& cs : casi) {
        SCOPED_TRACE("soloTestaPiede " + std::to_string(cs.soloTestaPiede) + " retta " + std::to_string(cs.retta));
        // A new zeroed buffer for each case: an entry counts as written when it has a nonzero
        // byte, so leftovers of the previous case would pass for results.
        auto rec = std::make_unique<std::array<uint8_t, 2805>>();
        P b(rec->data());
        std::vector<std::vector<TMomResELEMENTO>> slu;
        for (int i = 0; i < 5; ++i)
            slu.push_back({risultati_prova::Flessione(1.5f + i), risultati_prova::Flessione(2.5f + i)});
        TOpzioniSalvaColonna o;
        o.Luce = 400;
        o.VerifSoloTestaPiede = cs.soloTestaPiede;
        o.FlessCompRetta = cs.retta;
        SalvaValResSezColonna({5}, {400}, slu, nullptr, o, b);
        EXPECT_TRUE(b.SezioneScritta(P::ValResSezTrave, 0));
        EXPECT_TRUE(b.SezioneScritta(P::ValResSezTrave, 2));
        EXPECT_EQ(b.SezioneScritta(P::ValResSezTrave, 1), cs.mezzo);
        EXPECT_EQ(b.SezioneScritta(P::ValResSezTraveY, 0), cs.y);
        EXPECT_EQ(b.SezioneScritta(P::ValResSezTraveY, 2), cs.y);
        EXPECT_EQ(b.SezioneScritta(P::ValResSezTraveY, 1), cs.y && cs.mezzo);
        // No damage-state results were given.
        EXPECT_FALSE(b.SezioneScritta(P::ValResSezTrave_SLD, 0));
    }
    auto rec = std::make_unique<std::array<uint8_t, 2805>>();
    P b(rec->data());
    // One byte anywhere in the entry is a written entry; its neighbours
    // stay empty.
    (*rec)[P::ValResSezTrave + 140 + 139] = 1;
    // The byte set is the last of entry 1, which covers bytes 140 to 279 from the base. An error
    // of one in the bounds would miss it or assign it to entry 2.
    EXPECT_TRUE(b.SezioneScritta(P::ValResSezTrave, 1));
    EXPECT_FALSE(b.SezioneScritta(P::ValResSezTrave, 0));
    EXPECT_FALSE(b.SezioneScritta(P::ValResSezTrave, 2));
    // A record has three entries per block, 0 to 2, and index 3 throws instead of reading into the
    // next block.
    EXPECT_THROW(b.SezioneScritta(P::ValResSezTrave, 3), vantor::ERangeError);
}
