// Timber and structural-steel materials of the member checks from the
// model's material records. Expected values are read off the EN 338:2009,
// EN 1194, EN 14080:2013 tables and the steel-grade table of the Italian
// code by hand; the derived values follow EN 384's relations worked by hand.
#include <cmath>
#include <functional>

#include <gtest/gtest.h>

#include "checkdata/preparation/UPreparaVerificheAste.h"
#include "platform/vantor/Errori.h"
#include "platform/vantor2/Materiali.h"

using namespace checkdata;

namespace {

// Builds material records in daN/cm² and feeds them to the conversion functions, which are
// expected to answer in N/mm². Legno and Acciaio fill one record type but give its second strength
// a different meaning: shear for timber, ultimate tension for steel. A record whose name and
// values both match a catalogue class is expected to take the class's data; otherwise its own
// values are kept and the rest derived. Messaggio turns a refused record into text that can be
// compared. The tests share no state, so their order does not matter.
vantor2::TMaterGenerico Legno(const std::string& nome, float fmk_daN, float E_daN, float ps = 420, float gamma = 0,
                              float fvk_daN = 0)
{
    vantor2::TMaterGenerico m;
    m.Nome = nome;
    m.fk = fmk_daN;
    m.fk2 = fvk_daN;
    m.E = E_daN;
    m.PesoSpecifico = ps;
    m.Gamma = gamma;
    return m;
}

// The yield stress goes into fk and the ultimate stress into fk2. The default factor 1.05 and
// modulus 2100000 are the values a catalogue grade matches, so a test that changes either one is
// testing the loss of the grade.
vantor2::TMaterGenerico Acciaio(const std::string& nome, float fy_daN, float fu_daN, float gamma = 1.05f,
                                float E_daN = 2100000)
{
    vantor2::TMaterGenerico m;
    m.Nome = nome;
    m.fk = fy_daN;
    m.fk2 = fu_daN;
    m.E = E_daN;
    m.G = 810000;
    m.Gamma = gamma;
    m.PesoSpecifico = 7850;
    return m;
}

// Returns an empty string when f does not throw, so a missing error shows up as a mismatch against
// the expected text. Only EMovra is caught; another exception type escapes and fails the test.
std::string Messaggio(const std::function<void()>& f)
{
    try {
        f();
    } catch (const vantor::EMovra& e) {
        return e.Messaggio();
    }
    return {};
}

} // namespace

TEST(MaterialiVerificheAste, LegnoDaTabelle)
{
    struct Caso {
        const char* nome;
        float fmk, E;          // record, daN/cm²
        int codice;
        bool lamellare;
        float ft0k, fc0k, fc90k, fvk, E0mean, rhok, gammaM;  // N/mm², kg/m³
    };
    // The records carry no partial factor, so GammaM must come from the class: 1.50 for solid
    // timber, 1.45 for glued laminated. "c 14" shows that case and blanks do not hinder the match.
    // GL32h appears twice with the same bending strength: the EN 1194 suffix, with or without a
    // blank before the number, selects the other table, hence E 13700 instead of 14200 and code 38
    // instead of 58.
    const Caso casi[] = {
        {"C24", 240, 110000, 5, false, 14, 21, 2.5f, 4.0f, 11000, 350, 1.50f},
        {"c 14", 140, 70000, 0, false, 8, 16, 2.0f, 3.0f, 7000, 290, 1.50f},
        {"C50", 500, 160000, 11, false, 30, 29, 3.2f, 4.0f, 16000, 460, 1.50f},
        {"D40", 400, 130000, 14, false, 24, 26, 8.3f, 4.0f, 13000, 550, 1.50f},
        {"D70", 700, 200000, 17, false, 42, 34, 13.5f, 5.0f, 20000, 900, 1.50f},
        {"GL24h", 240, 115000, 54, true, 19.2f, 24, 2.5f, 3.5f, 11500, 385, 1.45f},
        {"GL28c", 280, 125000, 49, true, 19.5f, 24, 2.5f, 3.5f, 12500, 390, 1.45f},
        {"GL20c", 200, 104000, 45, true, 15, 18.5f, 2.5f, 3.5f, 10400, 355, 1.45f},
        {"GL32h", 320, 142000, 58, true, 25.6f, 32, 2.5f, 3.5f, 14200, 440, 1.45f},
        {"GL32h EN 1194", 320, 137000, 38, true, 22.5f, 29, 3.3f, 3.8f, 13700, 430, 1.45f},
        {"GL24c EN1194", 240, 116000, 40, true, 14, 21, 2.4f, 2.2f, 11600, 350, 1.45f},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.nome);
        TMaterialeLegnoVerifica m;
        DefinisciLegnoUnione(Legno(c.nome, c.fmk, c.E), {}, 1, m);
        EXPECT_EQ(m.Codice, c.codice);
        EXPECT_EQ(m.Nome, c.nome);
        EXPECT_EQ(m.Lamellare, c.lamellare);
        EXPECT_FLOAT_EQ(m.Profilo.fmk, c.fmk / 10);
        EXPECT_FLOAT_EQ(m.Profilo.ft0k, c.ft0k);
        EXPECT_FLOAT_EQ(m.Profilo.fc0k, c.fc0k);
        EXPECT_FLOAT_EQ(m.Profilo.fc90k, c.fc90k);
        EXPECT_FLOAT_EQ(m.Profilo.fvk, c.fvk);
        EXPECT_FLOAT_EQ(m.Profilo.E0mean, c.E0mean);
        EXPECT_FLOAT_EQ(m.Profilo.rhok, c.rhok);
        EXPECT_FLOAT_EQ(m.GammaM, c.gammaM);
    }
}

TEST(MaterialiVerificheAste, ClasseLegnoDalNome)
{
    // The derived kind and class give back the grade code through the
    // code table the rest of the checks use.
    auto classe = [](const std::string& nome, float fmk, float E) {
        return ClasseLegnoDaMateriale(Legno(nome, fmk, E), {});
    };
    EXPECT_EQ(classe("C24", 240, 110000), (TClasseMaterialeLegno{0, 5, 0, false}));
    EXPECT_EQ(classe("D30", 300, 110000), (TClasseMaterialeLegno{1, 0, 0, false}));
    EXPECT_EQ(classe("GL36c EN 1194", 360, 147000), (TClasseMaterialeLegno{3, 7, 0, true}));
    EXPECT_EQ(classe("GL22h", 220, 105000), (TClasseMaterialeLegno{5, 1, 0, true}));
    // Not a class, a class the tables lack, or a class whose values the
    // engineer changed: the record's own material.
    EXPECT_EQ(classe("Abete", 240, 110000).Tipo, 4);
    // The record's strength agrees with the name, so the refusal comes from the class being absent
    // from the tables.
    EXPECT_EQ(classe("C25", 250, 110000).Tipo, 4);
    EXPECT_EQ(classe("C24X", 240, 110000).Tipo, 4);
    // The name is valid, but 300 daN/cm² is 30 N/mm² against the 24 of the class. The next case
    // keeps the strength and lowers E from 115000 to 100000, so either value alone breaks the
    // match.
    EXPECT_EQ(classe("C24", 300, 110000).Tipo, 4);
    EXPECT_EQ(classe("GL24h", 240, 100000).Tipo, 4);
    // No such class exists, yet the GL prefix still marks the record as glued laminated.
    EXPECT_TRUE(classe("GL25h", 250, 110000).FlagTipo);
    // UNI 11035 profiles are copied into the record by the editor.
    vantor2::TClassificazioneLegno uni;
    uni.Tipo = 2;
    // Same name and values as the first case, which gave kind 0; only the classification passed in
    // changes the answer.
    EXPECT_EQ(ClasseLegnoDaMateriale(Legno("C24", 240, 110000), uni).Tipo, 4);
}

TEST(MaterialiVerificheAste, LegnoDefinitoDallUtente)
{
    // fm,k 30, fv,k 3.2, E 12000 N/mm², 460 daN/m³, γM 1.3 given.
    TMaterialeLegnoVerifica m;
    DefinisciLegnoUnione(Legno("Castagno S", 300, 120000, 460, 1.3f, 32), {}, 4, m);
    EXPECT_EQ(m.Codice, 44);
    EXPECT_EQ(m.Nome, "Castagno S");
    EXPECT_TRUE(m.Flag);
    EXPECT_FALSE(m.Lamellare);
    EXPECT_FLOAT_EQ(m.GammaM, 1.3f);
    // A reference into m, not a copy: after the next definition it would show the new values.
    const auto& p = m.Profilo;
    EXPECT_FLOAT_EQ(p.fmk, 30);
    EXPECT_FLOAT_EQ(p.fvk, 3.2f);
    EXPECT_FLOAT_EQ(p.ft0k, 18);                      // 0.6 x 30
    EXPECT_NEAR(p.fc0k, 23.10, 0.01);                 // 5 x 30^0.45
    EXPECT_NEAR(p.rhok, 383.33, 0.01);                // 460 / 1.2
    EXPECT_NEAR(p.fc90k, 2.683, 0.001);               // 0.007 x 383.3
    EXPECT_NEAR(p.ft90k, 0.575, 0.001);               // 0.0015 x 383.3
    EXPECT_FLOAT_EQ(p.E005, 8040);                    // 0.67 x 12000
    EXPECT_FLOAT_EQ(p.E90mean, 400);                  // 12000 / 30
    EXPECT_FLOAT_EQ(p.Gmean, 750);                    // 12000 / 16
    // No shear strength given: min(4, 0.2 x 30^0.8) = 3.03.
    DefinisciLegnoUnione(Legno("Castagno S", 300, 120000, 460), {}, 4, m);
    // The formula gives about 3.039, so the 0.01 tolerance is only just wide enough. m still held
    // 3.2 and 1.3 from the previous call, which also proves that a redefinition overwrites them.
    EXPECT_NEAR(m.Profilo.fvk, 3.03, 0.01);
    EXPECT_FLOAT_EQ(m.GammaM, 1.50f);
    // A glued-laminated record of the user's.
    DefinisciLegnoUnione(Legno("GL25h", 250, 115000), {}, 2, m);
    EXPECT_FALSE(m.Flag);
    EXPECT_TRUE(m.Lamellare);
    EXPECT_FLOAT_EQ(m.GammaM, 1.45f);
}

TEST(MaterialiVerificheAste, LegnoIncompleto)
{
    TMaterialeLegnoVerifica m;
    EXPECT_EQ(Messaggio([&] { DefinisciLegnoUnione(Legno("Abete", 0, 110000), {}, 3, m); }),
              "Legno n. 3 (Abete): resistenza a flessione fm,k non assegnata.");
    // With an empty name the parentheses disappear from the message and only the number identifies
    // the material.
    EXPECT_EQ(Messaggio([&] { DefinisciLegnoUnione(Legno("", 240, 0), {}, 7, m); }),
              "Legno n. 7: modulo elastico E non assegnato.");
    EXPECT_EQ(Messaggio([&] { DefinisciLegnoUnione(Legno("Abete", 240, 110000, 0), {}, 1, m); }),
              "Legno n. 1 (Abete): peso specifico non assegnato.");
    EXPECT_THROW(def_Wood(20, "", {}, false), vantor::EMovra);
}

TEST(MaterialiVerificheAste, RecordLegno)
{
    TMaterialeLegnoVerifica m;
    DefinisciLegnoUnione(Legno("GL28h", 280, 126000), {}, 1, m);
    // The image has a fixed byte layout. The floats at 34 and 38 are not on four-byte boundaries,
    // so they are read through Get by offset.
    const auto img = m.Immagine();
    EXPECT_EQ(sizeof(img), 184u);
    EXPECT_EQ(img.Get<uint8_t>(0), 56);
    EXPECT_FLOAT_EQ(img.Get<float>(34), 1.45f);
    EXPECT_FLOAT_EQ(img.Get<float>(38), 28.0f);
    EXPECT_EQ(TMaterialeLegnoVerifica::DaImmagine(img), m);
}

TEST(MaterialiVerificheAste, GradiAcciaio)
{
    struct Caso {
        const char* nome;
        bool trovato;
        float fyk40, ftk40, fyk80, ftk80;
    };
    // A steel quality suffix such as JR or J2 is accepted, but a further digit or a decimal part
    // is not, so S3550 is not taken for S355. The yield stress comes from the table and not from
    // the name: S450 gives 440.
    const Caso casi[] = {
        {"S235", true, 235, 360, 215, 360}, {"S275JR", true, 275, 430, 255, 410}, {"s 355 J2", true, 355, 510, 335, 470},
        {"S420M", true, 420, 520, 390, 520}, {"S450", true, 440, 550, 420, 550}, {"S3550", false, 0, 0, 0, 0},
        {"S355.5", false, 0, 0, 0, 0},       {"Fe360", false, 0, 0, 0, 0},       {"", false, 0, 0, 0, 0},
    };
    for (const auto& c : casi) {
        TGradoAcciaio g;
        // Stops the test at the first wrong answer, before g is read; its values are compared only
        // for a grade that was found.
        ASSERT_EQ(GradoAcciaioCatalogo(c.nome, g), c.trovato) << c.nome;
        if (c.trovato) {
            EXPECT_EQ(g.fyk40, c.fyk40);
            EXPECT_EQ(g.ftk40, c.ftk40);
            EXPECT_EQ(g.fyk80, c.fyk80);
            EXPECT_EQ(g.ftk80, c.ftk80);
        }
    }
}

TEST(MaterialiVerificheAste, AcciaioDaMateriale)
{
    struct Caso {
        vantor2::TMaterGenerico m;
        int grado;
        float fy, fu, E, gamma, densita;
    };
    // Grade 32 requires name, strengths, modulus and factor to agree with the catalogue; either
    // thickness range will do, so S355 with 335/470 still matches. A factor of 1.10 or a modulus
    // of 200000 gives grade 0 even with catalogue strengths. Factors outside 1 to 2 are brought to
    // the nearer limit: 2.5 becomes 2.0 and 0.9 becomes 1.0.
    const Caso casi[] = {
        {Acciaio("S275", 2750, 4300), 32, 275, 430, 210000, 1.05f, 7850},
        {Acciaio("S355", 3350, 4700), 32, 335, 470, 210000, 1.05f, 7850},   // over 40 mm
        {Acciaio("S235", 2350, 3600, 1.10f), 0, 235, 360, 210000, 1.10f, 7850},
        {Acciaio("S355", 3550, 5100, 1.05f, 2000000), 0, 355, 510, 200000, 1.05f, 7850},
        {Acciaio("Fe360", 2350, 3600), 0, 235, 360, 210000, 1.05f, 7850},
        {Acciaio("Speciale", 5000, 6000, 2.5f), 0, 500, 600, 210000, 2.0f, 7850},
        {Acciaio("Inox", 2100, 5200, 0.9f), 0, 210, 520, 210000, 1.0f, 7850},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.m.Nome);
        TECSteel s;
        DefinisciAcciaioDaMateriale(c.m, 1, s);
        EXPECT_EQ(s.Grado, c.grado);
        EXPECT_EQ(s.Nome, c.m.Nome);
        EXPECT_FLOAT_EQ(s.fy, c.fy);
        EXPECT_FLOAT_EQ(s.fu, c.fu);
        EXPECT_FLOAT_EQ(s.E, c.E);
        EXPECT_FLOAT_EQ(s.GammaM0, c.gamma);
        EXPECT_FLOAT_EQ(s.Densita, c.densita);
    }
}

TEST(MaterialiVerificheAste, AcciaioIncompleto)
{
    TECSteel s;
    EXPECT_EQ(Messaggio([&] { DefinisciAcciaioDaMateriale(Acciaio("S235", 0, 3600), 2, s); }),
              "Acciaio da carpenteria n. 2 (S235): tensione di snervamento fy non assegnata.");
    // A missing fu has no message of its own: zero is caught by the comparison with fy.
    EXPECT_EQ(Messaggio([&] { DefinisciAcciaioDaMateriale(Acciaio("S235", 2350, 0), 2, s); }),
              "Acciaio da carpenteria n. 2 (S235): la tensione di rottura fu non può essere minore di quella di "
              "snervamento fy.");
    EXPECT_EQ(Messaggio([&] { DefinisciAcciaioDaMateriale(Acciaio("X", 2350, 3600, 1.05f, 0), 5, s); }),
              "Acciaio da carpenteria n. 5 (X): modulo elastico E non assegnato.");
    // A zero factor is an error only here, where the name is no catalogue grade and nothing can
    // supply a value.
    EXPECT_EQ(Messaggio([&] { DefinisciAcciaioDaMateriale(Acciaio("X", 2350, 3600, 0), 5, s); }),
              "Acciaio da carpenteria n. 5 (X): coefficiente parziale di sicurezza non assegnato.");
    // A catalogue grade without a factor takes the code's.
    DefinisciAcciaioDaMateriale(Acciaio("S235", 2350, 3600, 0), 1, s);
    EXPECT_FLOAT_EQ(s.GammaM0, 1.05f);
    // A zero factor counts as not given rather than as a changed value, so the grade is kept.
    EXPECT_EQ(s.Grado, 32);
}
