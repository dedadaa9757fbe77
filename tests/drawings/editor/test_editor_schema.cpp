// The overlay of the beam-line editor on the level line laid by hand in
// test_editor_binari.cpp: the supports as grey blocks 200 high, one
// outcome mark per check section (green passed, red failed) on the diagram
// band, the outcome tree listing the failed section, the bend zones under
// everything, the envelope beyond the resistance in red, the ratio diagram
// with its reference line and value, the envelope scale. Places by hand:
// tests/drawings/editor/riferimenti/editor_schema.py.
#include <gtest/gtest.h>

#include <cmath>

#include "drawings/editor/USchemaManipolazione.h"

using namespace drawings;

namespace editor_prova {

TDatiTravata LineaPiana(bool appoggio, bool libero);

TEST(EditorSchema, EsitiDelleSezioniEAppoggi)
{
    const TDatiTravata t = LineaPiana(false, false);
    TVetTraVer v(4);
    // Span 1: three sections at 50, 250, 450 on the axis at level 275, the
    // middle one failed.
    v[1].h = 50;
    for (float x : {50.f, 250.f, 450.f}) {
        TSezVer s;
        s.Pt = {x, 275};
        s.xsi = s.xsf = x;
        s.ysi = 250;
        s.ysf = 300;
        s.Esito = x != 250;
        v[1].Sez.push_back(s);
    }
    std::vector<checkdata::TCampata> campate(3);
    const auto schema = DisegnaTravataManipolazione(t, 0, campate, v, 200, {}, {}, TVisteSchema{});
    int grigi = 0, verdi = 0, rossi = 0;
    for (const auto& p : schema) {
        if (p.tipo == TPrimitivaSchema::Tipo::Poligono && p.Riempimento == colori_schema::Grigio) {
            ++grigi;
            ASSERT_EQ(p.Punti.size(), 4u);
            EXPECT_NEAR(p.Punti[1].Y - p.Punti[0].Y, 200, 1e-3);
            EXPECT_NEAR(p.Punti[2].X - p.Punti[1].X, 40, 1e-3);
        }
        if (p.tipo == TPrimitivaSchema::Tipo::Cerchio) {
            EXPECT_NEAR(p.Raggio, 5, 1e-6);
            // On the band: axis + 200 + h/2, mark 7 above it.
            EXPECT_NEAR(p.Punti[0].Y, 507, 1e-3);
            if (p.Colore == colori_schema::Verde)
                ++verdi;
            if (p.Colore == colori_schema::Rosso) {
                ++rossi;
                EXPECT_NEAR(p.Punti[0].X, 250, 1e-3);
            }
        }
    }
    EXPECT_EQ(grigi, 4);
    EXPECT_EQ(verdi, 2);
    EXPECT_EQ(rossi, 1);
    // The bend zones go under everything, light grey.
    const auto conZone = ConZonePiega({{{{100, 250}, {120, 250}, {120, 300}, {100, 300}}}}, schema);
    ASSERT_EQ(conZone.size(), schema.size() + 1);
    EXPECT_EQ(conZone[0].tipo, TPrimitivaSchema::Tipo::Poligono);
    EXPECT_EQ(conZone[0].Riempimento, colori_schema::Argento);
    EXPECT_EQ(conZone[0].Punti.size(), 4u);
    const auto albero = AlberoEsiti(v);
    ASSERT_EQ(albero.size(), 1u);
    EXPECT_FALSE(albero[0].Esito);
    EXPECT_EQ(albero[0].Didascalia, "Campata 1 - Ko");
    ASSERT_EQ(albero[0].SezioniNonVerificate.size(), 1u);
    EXPECT_EQ(albero[0].SezioniNonVerificate[0], "Sez. 2");
}

// "Momento 1-3": the envelope between two sections 200 apart (0 to +3000
// daN·m) against a resistance of +2500 / -2000 daN·m at 0.02 units per
// daN·m: the envelope beyond the resistance is filled red, a strip
// (3000 - 2000) * 0.02 high over the 200; the resistance lines in lime.
TEST(EditorSchema, InviluppoOltreLaResistenza)
{
    const TDatiTravata t = LineaPiana(false, false);
    TVetTraVer v(4);
    v[1].h = 50;
    for (float x : {100.f, 300.f}) {
        TSezVer s;
        s.Pt = {x, 275};
        s.InvSlu[0][5] = 0;
        s.InvSlu[1][5] = 300000; // daN·cm
        s.MomResSup = 2500;
        s.MomResInf = -2000;
        v[1].Sez.push_back(s);
    }
    TVisteSchema viste;
    viste.TB_M13 = true;
    TScaleSchema scale;
    scale.ScalaSoll = 0.02f;
    const auto schema = DisegnaTravataManipolazione(t, 0, std::vector<checkdata::TCampata>(3), v, 200, scale, {}, viste);
    double rosso = 0;
    int lime = 0;
    for (const auto& p : schema) {
        if (p.tipo == TPrimitivaSchema::Tipo::Poligono && p.Riempimento == colori_schema::Rosso) {
            double a = 0;
            for (std::size_t k = 0; k < p.Punti.size(); ++k) {
                const auto& u = p.Punti[k];
                const auto& w = p.Punti[(k + 1) % p.Punti.size()];
                a += static_cast<double>(u.X) * w.Y - static_cast<double>(w.X) * u.Y;
            }
            rosso += std::fabs(a) / 2;
        }
        if (p.tipo == TPrimitivaSchema::Tipo::Linea && p.Colore == colori_schema::Lime) {
            ++lime;
            EXPECT_EQ(p.Spessore, 3);
        }
    }
    EXPECT_NEAR(rosso, 4000, 1);
    EXPECT_EQ(lime, 2);
}

// "Flessione": the bending ratios 0.5 and 1.2 at 50 units per unit ratio,
// over the reference line of ratio 1; only a ratio not above 1 is written.
TEST(EditorSchema, DiagrammaDeiRapporti)
{
    const TDatiTravata t = LineaPiana(false, false);
    TVetTraVer v(4);
    v[1].h = 50;
    for (float r : {0.5f, 1.2f}) {
        TSezVer s;
        s.Pt = {r < 1 ? 100.f : 300.f, 275};
        s.Slu_Fl_s = r;
        v[1].Sez.push_back(s);
    }
    TVisteSchema viste;
    viste.TB_Esito = false;
    viste.TB_S_FLessione = true;
    TScaleSchema scale;
    scale.ScalaCoefSluFl = 50;
    const auto schema = DisegnaTravataManipolazione(t, 0, std::vector<checkdata::TCampata>(3), v, 200, scale, {}, viste);
    std::vector<const TPrimitivaSchema*> arancio, lime, testi;
    for (const auto& p : schema) {
        if (p.tipo == TPrimitivaSchema::Tipo::Linea && p.Colore == colori_schema::Arancio)
            arancio.push_back(&p);
        if (p.tipo == TPrimitivaSchema::Tipo::Linea && p.Colore == colori_schema::Lime)
            lime.push_back(&p);
        if (p.tipo == TPrimitivaSchema::Tipo::Testo)
            testi.push_back(&p);
    }
    // Base line Yb = 275 + 200 + 25.
    ASSERT_EQ(arancio.size(), 1u);
    EXPECT_NEAR(arancio[0]->Punti[0].Y, 525, 1e-3);
    EXPECT_NEAR(arancio[0]->Punti[1].Y, 560, 1e-3);
    ASSERT_EQ(lime.size(), 1u);
    EXPECT_NEAR(lime[0]->Punti[0].Y, 550, 1e-3);
    ASSERT_EQ(testi.size(), 1u);
    EXPECT_EQ(testi[0]->Testo, "0.50");
    EXPECT_NEAR(testi[0]->Punti[0].Y, 535, 1e-3);
}

TEST(EditorSchema, ScalaDelleSollecitazioni)
{
    const TDatiTravata t = LineaPiana(false, false);
    TVetTraVer v(4);
    TSezVer a, b;
    a.InvSlu[0][5] = -200000; // daN·cm
    a.InvSlu[1][5] = 150000;
    b.InvSlu[0][6] = -3000; // daN
    b.InvSlu[1][6] = 5000;
    v[1].Sez = {a, b};
    v[1].samm = 6;
    struct TCaso {
        bool taglio;
        uint8_t metodo;
        float resFl, resTg, maxSoll, scala;
    };
    // The largest envelope value and the 80-unit scale of the larger of it
    // and the resistance.
    for (const TCaso& c : {TCaso{false, 0, 4000, 0, 2000, 0.02f}, TCaso{false, 0, 0, 0, 2000, 0.04f},
                           TCaso{true, 0, 0, 2500, 5000, 0.016f}, TCaso{true, 1, 0, 0, 6, 13.333333f}}) {
        float maxSoll = -1;
        const float scala = CalcolaScalaSollecitazioni(t, v, c.metodo, c.taglio, c.resFl, c.resTg, maxSoll);
        EXPECT_NEAR(maxSoll, c.maxSoll, 1e-3) << c.taglio << " " << int(c.metodo);
        EXPECT_NEAR(scala, c.scala, 1e-6) << c.taglio << " " << int(c.metodo);
    }
}

} // namespace editor_prova

// The outcome tree groups a span's failures by what fails: six sections,
// section 2 short in bending, 3 and 4 in shear in block A (listed once),
// 5 in the rare stresses, 6 in deflection and cracking; block B fails by
// its spacing with its ratios satisfied. Deflection is listed only when the
// span's deflection is checked, a service check only when the preferences
// run it, the least steel only with "Controllo minimi normativa" ticked
// and for a new span; every item carries the view a click selects.
TEST(SchemaManipolazione, AlberoEsitiRaggruppatoPerVerifica)
{
    TVetTraVer v(2);
    auto& c = v[1];
    for (int j = 0; j < 6; ++j) {
        TSezVer z;
        z.Esito = true;
        z.Sle = true;
        z.Slu_Fl_s = z.Slu_Tg_s = z.Slu_Tr_s = 2;
        for (auto* s : {&z.Sle_R, &z.Sle_F, &z.Sle_Q})
            s->De_s = s->St_s = s->Fe_s = 2;
        z.NumBlocco = j < 4 ? 0 : 1;
        c.Sez.push_back(z);
    }
    c.Sez[1].Slu_Fl_s = 0.8f;
    c.Sez[2].Slu_Tg_s = 0.9f;
    c.Sez[3].Slu_Tg_s = 0.95f;
    c.Sez[4].Sle_R.St_s = 0.7f;
    c.Sez[5].Sle_Q.De_s = 0.5f;
    c.Sez[5].Sle_F.Fe_s = 0.6f;
    for (int j = 1; j < 6; ++j)
        c.Sez[static_cast<std::size_t>(j)].Esito = false;
    TBloccoStaffeVer a, b;
    a.Nome = 'A', a.CoeffTaglio = 0.9f, a.Esito = false;
    b.Nome = 'B', b.CoeffTaglio = 1.5f, b.Esito = false, b.PassoOltreNorma = true;
    c.Blocchi = {a, b};
    c.ArmMinLongNonRispettata = true;

    TOpzioniAlberoEsiti o;
    o.Sle.VerSleRt = o.Sle.VerSleFf = o.Sle.VerSleQd = true;
    o.TestoTensioni = "Stato limite di limitazione delle tensioni";
    // Flat list as before: five sections and two blocks.
    const auto senza = AlberoEsiti(v);
    ASSERT_EQ(senza.size(), 1u);
    EXPECT_EQ(senza[0].Didascalia, "Campata 1 - Ko");
    EXPECT_EQ(senza[0].SezioniNonVerificate.size(), 7u);

    const auto testi = [](const std::vector<TVoceEsiti>& voci) {
        std::vector<std::string> t;
        for (const auto& x : voci)
            t.push_back(x.Testo);
        return t;
    };
    auto r = AlberoEsiti(v, o)[0].Voci;
    EXPECT_EQ(testi(r), (std::vector<std::string>{"Flessione", "Taglio", "Stato limite di limitazione delle tensioni",
                                                  "Fessurazione"}));
    EXPECT_EQ(testi(r[0].Figli), (std::vector<std::string>{"Sez. 2"}));
    EXPECT_EQ(r[0].Tag, 1);
    EXPECT_EQ(r[0].Figli[0].Tag, 1);
    EXPECT_EQ(testi(r[1].Figli), (std::vector<std::string>{"Blocco 1", "Blocco 2"}));
    EXPECT_EQ(r[1].Tag, 2);
    EXPECT_EQ(testi(r[2].Figli), (std::vector<std::string>{"Sez. 5"}));
    EXPECT_EQ(r[2].Tag, 4);
    EXPECT_EQ(testi(r[3].Figli), (std::vector<std::string>{"Sez. 6"}));
    EXPECT_EQ(r[3].Tag, 5);

    // Deflection checked for the span; least steel asked for.
    c.DeformabilitaRichiesta = true;
    o.ControlloMinimi = true;
    r = AlberoEsiti(v, o)[0].Voci;
    ASSERT_EQ(r.size(), 6u);
    EXPECT_EQ(r[0].Testo, "Arm. Min. Norm. NV");
    EXPECT_EQ(testi(r[0].Figli), (std::vector<std::string>{"Longitudinale", "STAFFE"}));
    EXPECT_EQ(r[4].Testo, "Deformabilità");
    EXPECT_EQ(r[4].Tag, 3);
    EXPECT_EQ(testi(r[4].Figli), (std::vector<std::string>{"Sez. 6"}));
    // An existing member is not asked the code's least steel; the quasi-
    // permanent deflection unchecked: no deflection item.
    c.Esistente = true;
    o.Sle.VerSleQd = false;
    r = AlberoEsiti(v, o)[0].Voci;
    EXPECT_EQ(testi(r), (std::vector<std::string>{"Flessione", "Taglio", "Stato limite di limitazione delle tensioni",
                                                  "Fessurazione"}));
    // A span not of concrete: its caption alone, neither passed nor failed.
    TVetTraVer w = v;
    w.emplace_back();
    w.back().NonCemento = true;
    const auto conAcciaio = AlberoEsiti(w, o);
    ASSERT_EQ(conAcciaio.size(), 2u);
    EXPECT_EQ(conAcciaio[1].Didascalia, "Campata 2");
    EXPECT_FALSE(conAcciaio[1].Verificata);
    EXPECT_TRUE(conAcciaio[1].Voci.empty());
    EXPECT_TRUE(conAcciaio[0].Verificata);
    // Torsion by block, and the span's own failures first.
    c.Sez[4].Slu_Tr_s = 0.5f;
    c.Avvisi = {"Reggistaffe sup insufficenti"};
    r = AlberoEsiti(v, o)[0].Voci;
    EXPECT_EQ(r.front().Testo, "Reggistaffe sup insufficenti");
    bool torsione = false;
    for (const auto& x : r)
        if (x.Testo == "Torsione") {
            torsione = true;
            EXPECT_EQ(testi(x.Figli), (std::vector<std::string>{"Blocco 2"}));
        }
    EXPECT_TRUE(torsione);
}

// Bars closer than the code's least spacing: "Interasse Norm. NV" with
// "Longitudinale", only with "Controllo minimi normativa" ticked, for an
// existing span too (the spacing is a rule of how bars are laid), before
// the least steel's group. A span listing either fails with every ratio
// passing: ticked, it never reads "Ok" over its broken minimum rules.
// Unticked, the span passes on its ratios, but one that breaks a rule the
// ticked box fails it by (its record keeps that failure and is saved so)
// reads "Minimi non controllati", never a plain "Ok", its first item
// naming the rules.
TEST(SchemaManipolazione, AlberoEsitiInterasseBarre)
{
    TVetTraVer v(2);
    auto& c = v[1];
    TSezVer z;
    z.Slu_Fl_s = z.Slu_Tg_s = z.Slu_Tr_s = 2;
    c.Sez.push_back(z);
    const char* const ok = "Campata 1 - Ok";
    const char* const ko = "Campata 1 - Ko";
    const char* const nc = "Campata 1 - Minimi non controllati";
    const struct {
        bool interasse, minimo, esistente, spunta;
        const char* didascalia;
        std::vector<std::string> regole; // unticked: the rules named
    } casi[] = {
        {true, true, false, false, nc, {"Interasse Norm. NV", "Arm. Min. Norm. NV"}},
        {false, true, false, false, nc, {"Arm. Min. Norm. NV"}},
        {true, false, true, false, nc, {"Interasse Norm. NV"}},
        {false, true, true, false, ok, {}},
        {false, false, false, false, ok, {}},
        {true, true, false, true, ko, {}},
        {false, true, false, true, ko, {}},
        {true, false, false, true, ko, {}},
        {false, true, true, true, ok, {}},
        {true, false, true, true, ko, {}},
        {false, false, false, true, ok, {}},
    };
    for (const auto& k : casi) {
        SCOPED_TRACE(std::to_string(k.interasse) + std::to_string(k.minimo) + std::to_string(k.esistente) +
                     std::to_string(k.spunta));
        c.InterasseNonRispettato = k.interasse;
        c.ArmMinLongNonRispettata = k.minimo;
        c.Esistente = k.esistente;
        TOpzioniAlberoEsiti o;
        o.ControlloMinimi = k.spunta;
        const auto a = AlberoEsiti(v, o);
        ASSERT_EQ(a.size(), 1u);
        EXPECT_EQ(a[0].Didascalia, k.didascalia);
        EXPECT_EQ(a[0].Esito, k.didascalia != ko);
        EXPECT_EQ(a[0].MinimiNonControllati, k.didascalia == nc);
        if (k.regole.empty()) {
            if (k.didascalia != ko)
                EXPECT_TRUE(a[0].Voci.empty());
            continue;
        }
        ASSERT_FALSE(a[0].Voci.empty());
        const auto& m = a[0].Voci[0];
        EXPECT_EQ(m.Testo, "Minimi norm. non controllati");
        EXPECT_EQ(m.Tag, 0);
        std::vector<std::string> regole;
        for (const auto& f : m.Figli)
            regole.push_back(f.Testo);
        EXPECT_EQ(regole, k.regole);
    }
    // A span failing on its ratios reads "Ko" as before, the box unticked.
    c.Sez[0].Esito = false;
    c.Sez[0].Slu_Fl_s = 0.5f;
    c.InterasseNonRispettato = true;
    {
        const auto a = AlberoEsiti(v, {});
        EXPECT_EQ(a[0].Didascalia, ko);
        EXPECT_FALSE(a[0].MinimiNonControllati);
    }
    c.Sez[0].Esito = true;
    c.Sez[0].Slu_Fl_s = 2;
    c.InterasseNonRispettato = true;
    c.ArmMinLongNonRispettata = true;
    c.Esistente = false;
    TOpzioniAlberoEsiti o;
    o.ControlloMinimi = true;
    auto r = AlberoEsiti(v, o)[0].Voci;
    ASSERT_EQ(r.size(), 2u);
    EXPECT_EQ(r[0].Testo, "Interasse Norm. NV");
    EXPECT_EQ(r[0].Tag, 0);
    ASSERT_EQ(r[0].Figli.size(), 1u);
    EXPECT_EQ(r[0].Figli[0].Testo, "Longitudinale");
    EXPECT_EQ(r[1].Testo, "Arm. Min. Norm. NV");
    c.Esistente = true;
    r = AlberoEsiti(v, o)[0].Voci;
    ASSERT_EQ(r.size(), 1u);
    EXPECT_EQ(r[0].Testo, "Interasse Norm. NV");
    // A span without check sections lists nothing.
    c.Sez.clear();
    EXPECT_TRUE(AlberoEsiti(v, o).empty());
}

// Stirrups whose record says no shear check is needed: a failed span
// shows "Verifica non necessaria" under "Taglio" (once, tag 2) instead of
// its blocks, even when it fails by bending alone; a passing span lists
// nothing of it.
TEST(SchemaManipolazione, AlberoEsitiTaglioNonNecessario)
{
    TVetTraVer v(2);
    auto& c = v[1];
    for (int j = 0; j < 3; ++j) {
        TSezVer z;
        z.Slu_Fl_s = z.Slu_Tg_s = z.Slu_Tr_s = 2;
        z.NumBlocco = j;
        c.Sez.push_back(z);
    }
    c.Sez[1].Esito = false;
    c.Sez[1].Slu_Fl_s = 0.8f;
    c.Sez[2].Esito = false;
    c.Sez[2].Slu_Tg_s = 0.5f;
    TOpzioniAlberoEsiti o;
    const auto testi = [](const std::vector<TVoceEsiti>& voci) {
        std::vector<std::string> t;
        for (const auto& x : voci)
            t.push_back(x.Testo);
        return t;
    };
    const auto taglio = [](const std::vector<TVoceEsiti>& voci) -> const TVoceEsiti* {
        for (const auto& x : voci)
            if (x.Testo == "Taglio")
                return &x;
        return nullptr;
    };
    // Needed (every record the limit-state run writes): the failing block.
    auto r = AlberoEsiti(v, o)[0].Voci;
    ASSERT_NE(taglio(r), nullptr);
    EXPECT_EQ(testi(taglio(r)->Figli), (std::vector<std::string>{"Blocco 3"}));
    // Not needed: the text alone, whatever the sections' shear ratios.
    c.VerificaTaglioNecessaria = false;
    r = AlberoEsiti(v, o)[0].Voci;
    EXPECT_EQ(testi(r), (std::vector<std::string>{"Flessione", "Taglio"}));
    ASSERT_NE(taglio(r), nullptr);
    EXPECT_EQ(taglio(r)->Tag, 2);
    ASSERT_EQ(taglio(r)->Figli.size(), 1u);
    EXPECT_EQ(taglio(r)->Figli[0].Testo, "Verifica non necessaria");
    EXPECT_EQ(taglio(r)->Figli[0].Tag, 2);
    // Failed by bending alone: still said.
    c.Sez[2].Esito = true;
    c.Sez[2].Slu_Tg_s = 2;
    r = AlberoEsiti(v, o)[0].Voci;
    ASSERT_NE(taglio(r), nullptr);
    EXPECT_EQ(taglio(r)->Figli[0].Testo, "Verifica non necessaria");
    // A span that passes: nothing.
    c.Sez[1].Esito = true;
    c.Sez[1].Slu_Fl_s = 2;
    EXPECT_TRUE(AlberoEsiti(v, o)[0].Voci.empty());
}
