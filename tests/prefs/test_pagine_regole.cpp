// Each page's rules by design code and option: which controls are enabled,
// shown and how values are converted between controls and record.
#include <gtest/gtest.h>

#include <cstring>

#include "prefs/UFramePrefVer_Modello.h"

using namespace prefs;

namespace {

// Builds the smallest context a page needs, with the seismic zone on and both storey counts equal
// to `piani`. It returns a plain value, so a test can alter fields before handing it to Pagina.
// With the default of 3 storeys, a grid that starts at storey 0 has 4 rows and one that starts at
// storey 1 has 3.
TContestoModello Ctx(uint8_t cod, uint8_t duttilita = 2, int piani = 3)
{
    TContestoModello c;
    c.Modello.Normativa = static_cast<vantor::TNormativa>(cod);
    c.Modello.ClasseDuttilita = duttilita;
    c.Modello.ClasseUso = 3;
    c.Modello.ZonaSismica = true;
    c.NumPiani = piani;
    c.NumPianiUsati = piani;
    c.Acciai = {"B450C"};
    c.ColonneStrati = {"Colonna 1", "Colonna 2"};
    return c;
}

// The defaults are computed from the context's model, so a field that a test does not set starts
// from the value for that design code, not from zero.
std::unique_ptr<TPreferenzeVerifiche> Rec(const TContestoModello& c)
{
    auto p = std::make_unique<TPreferenzeVerifiche>();
    checkdata::ImpostaPreferenzeVerificheDefault(c.Modello, false, *p);
    return p;
}

// The page keeps a reference to its context: the fixture owns a copy, so that a
// context made in the call outlives the page.
struct Pagina {
    // Declared first on purpose: members are built in this order, so `p` can read `*ctx`, and
    // destroyed in reverse, so the context goes after the page that refers to it. Being on the
    // heap, it keeps its address even if the fixture is moved.
    std::unique_ptr<TContestoModello> ctx;
    std::unique_ptr<TFramePrefVer> f;
    std::unique_ptr<TPreferenzeVerifiche> p;
    // `prep` edits the record after the defaults and before the page sees it, as if a saved file
    // had been opened. It is tested first because calling an empty std::function throws.
    Pagina(TTipoPagina t, const TContestoModello& c, const std::function<void(TPreferenzeVerifiche&)>& prep = {})
        : ctx(std::make_unique<TContestoModello>(c)), p(Rec(*ctx))
    {
        if (prep)
            prep(*p);
        f = CreaPagina(t, *ctx);
        f->Associa_SG();
        f->SettaContext();
        // Displaying can already change the record, as it is passed whole and not as a copy: the
        // geotechnics test finds a method of 9 turned into 3 before any call to Leggi.
        f->VisualizzaDati(*p);
    }
    TControllo& C(const char* n) { return f->C(n); }
    // Writes into the same record the page was filled from. What the page leaves alone therefore
    // keeps its earlier value, which is what the tests with marker values such as 77 or 99 rely
    // on.
    void Leggi() { f->LeggeDati(*p); }
};

} // namespace

TEST(PaginaTravi, RegolePerCodice)
{
    // Each flag is the state expected for one pair of code and ductility class. The two rows for
    // code 6 differ in `raff` alone: class 4 allows it, class 2 does not.
    struct Caso {
        uint8_t cod, dutt;
        bool staffaMax, teta, raff, ec3, coefVisibili, fessCaratt;
    } casi[] = {
        {2, 2, false, false, false, false, true, true},
        {3, 2, true, false, false, true, false, true},
        {5, 2, true, true, false, false, true, false},
        {6, 4, true, true, true, false, true, false},
        {6, 2, true, true, false, false, true, false},
    };
    for (const auto& k : casi) {
        auto c = Ctx(k.cod, k.dutt);
        // The values are set for all the rows, including those whose code does not admit them, so
        // that the rule has something to clear.
        Pagina pg(TTipoPagina::TP_Travi, c, [](TPreferenzeVerifiche& p) {
            p.Slu.TraveCA.CotTetaMin = 1.2f;
            p.Slu.TraveCA.StrND_ApplicaRaffStaffeEstr = true;
            p.Slu.TraveMe.UsaEC3_6_41 = true;
        });
        SCOPED_TRACE(int(k.cod));
        EXPECT_EQ(pg.f->G("SG_Tra_CA_Staffe").colonne[4].visibile, k.staffaMax);
        EXPECT_EQ(pg.C("EditEx1").abilitato, k.teta);
        // The control holds a double, and 1.2f widened to double is about 1.20000005. Comparing
        // with a literal 1.2 would fail, hence the cast. Where the field is disabled it shows 1 in
        // place of the stored 1.2.
        EXPECT_DOUBLE_EQ(pg.C("EditEx14").valore, k.teta ? double(1.2f) : 1.0);
        EXPECT_EQ(pg.C("CheckBox61").abilitato, k.raff);
        EXPECT_EQ(pg.C("CheckBox61").spunta, k.raff);
        EXPECT_EQ(pg.C("ChBx_RES_UsaEC3_6_41").abilitato, k.ec3);
        EXPECT_EQ(pg.C("EditEx2").visibile, k.coefVisibili);
        EXPECT_EQ(pg.C("CheckBox3").abilitato, k.fessCaratt);
        EXPECT_EQ(pg.C("SpeedButton1").visibile, k.cod == 5 || k.cod == 6);
        pg.Leggi();
        // Under a code that does not admit the option, visiting the page and leaving it turns the
        // stored true into false.
        EXPECT_EQ(bool(pg.p->Slu.TraveCA.StrND_ApplicaRaffStaffeEstr), k.raff);
        EXPECT_EQ(bool(pg.p->Slu.TraveMe.UsaEC3_6_41), k.ec3);
        EXPECT_EQ(pg.f->G("SG_Tra_CA_Long").celle.size(), 4u); // storeys 0 to 3
    }
}

// Unlike CheckBox61 in the test above, which loses its tick as soon as it is shown, CheckBox64
// keeps the stored tick while disabled and the option is dropped in Leggi. The tick on screen does
// not tell what will be saved.
TEST(PaginaTravi, TaglioTorsioneMostraMaNonSalvaSeDisabilitato)
{
    Pagina pg(TTipoPagina::TP_Travi, Ctx(3),
              [](TPreferenzeVerifiche& p) { p.Slu.TraveCA.EseguiVerificaTaglioTorsione = true; });
    EXPECT_TRUE(pg.C("CheckBox64").spunta);
    EXPECT_FALSE(pg.C("CheckBox64").abilitato);
    pg.Leggi();
    EXPECT_FALSE(pg.p->Slu.TraveCA.EseguiVerificaTaglioTorsione);
}

TEST(PaginaTravi, SpunteAbilitanoEditEPulsantiFessura)
{
    Pagina pg(TTipoPagina::TP_Travi, Ctx(6));
    // One tick governs both the width field and its button, so both must go off together.
    pg.f->ImpostaSpunta("CheckBox6", false);
    EXPECT_FALSE(pg.C("EditEx9").abilitato);
    EXPECT_FALSE(pg.C("SpeedButton1").abilitato);
    pg.f->ImpostaSpunta("CheckBox6", true);
    EXPECT_TRUE(pg.C("EditEx9").abilitato);
    // The width goes through the control: the button's value lands in EditEx9, and Leggi then
    // carries it from there to the frequent combination's limit in the record.
    pg.f->ApplicaFessura("SpeedButton1", 0.3f, 0);
    EXPECT_DOUBLE_EQ(pg.C("EditEx9").valore, double(0.3f));
    pg.Leggi();
    EXPECT_FLOAT_EQ(pg.p->Sle.TraveCA.Freq.AmpiezzaMax, 0.3f);
    // `at` throws if the button was never registered, where `[]` on a map could add an empty
    // entry.
    EXPECT_EQ(pg.f->PulsantiFessura.at("SpeedButton2").combinazione, 2);
}

TEST(PaginaTravi, PianiOltreNNonToccati)
{
    // With 3 storeys the grid covers storeys 0 to 3, so storey 4 is the first one outside it. The
    // 99 is a marker that must survive the bulk assignment and the saving.
    Pagina pg(TTipoPagina::TP_Travi, Ctx(6), [](TPreferenzeVerifiche& p) { p.Piano[4].b[0] = 99; });
    // The setters of a page return a value when they refuse the input and nothing when they accept
    // it, so false means success here.
    ASSERT_FALSE(pg.f->AssegnaATutti("SG_Tra_CA_Long", 0, "20"));
    pg.Leggi();
    for (int piano = 0; piano <= 3; ++piano)
        EXPECT_EQ(+pg.p->Piano[piano].b[0], 20);
    // The unary plus promotes the value to int, so that a byte-sized field is printed as a number
    // and not as a character when the check fails.
    EXPECT_EQ(+pg.p->Piano[4].b[0], 99);
}

TEST(PaginaPilastri, RegolePerCodiceEIsolatori)
{
    // Four storeys here, so the column grid, which starts at storey 1, has 4 rows. Storey 0 has no
    // row, and its byte 418 must come out of the saving still at 77.
    auto c = Ctx(2, 2, 4);
    Pagina pg(TTipoPagina::TP_Pilastri, c, [](TPreferenzeVerifiche& p) {
        p.Slu.PilasCA.EseguiFlessCompRetta = true;
        p.Slu.PilasCA.CotTetaMin = 2;
        p.Slu.IsolatoreSismico.PianoMaxIso = 2;
        p.Piano[0].b[418] = 77;
    });
    EXPECT_EQ(pg.f->G("SG_Pil_CA_Long").celle.size(), 4u); // storeys 1 to 4
    EXPECT_TRUE(pg.C("EditEx41").abilitato);
    pg.f->ImpostaSpunta("CheckBox63", false);
    EXPECT_FALSE(pg.C("EditEx41").abilitato);
    EXPECT_FALSE(pg.C("EditEx1").abilitato);
    // The record held 2, but the disabled field shows 1, and it is this 1 that Leggi stores
    // further down.
    EXPECT_DOUBLE_EQ(pg.C("EditEx1").valore, 1);
    EXPECT_TRUE(pg.C("CheckBox1").abilitato);
    // The caption is built from the data: 2 comes from PianoMaxIso in the record and 4 from the
    // storey count in the context.
    EXPECT_NE(pg.C("CheckBox1").caption.find("Progetta la struttura dal piano 2 al piano 4"), std::string::npos);
    EXPECT_NE(pg.C("CheckBox1").caption.find("\"Ignora gerarchia\""), std::string::npos);
    pg.Leggi();
    EXPECT_FLOAT_EQ(pg.p->Slu.PilasCA.CotTetaMin, 1);
    EXPECT_EQ(+pg.p->Piano[0].b[418], 77);

    auto c1 = Ctx(6);
    // These fields must be set before the page is built, because Pagina copies the context and
    // later changes to `c1` would not reach it.
    c1.Modello.MetodoVerifica = 1;
    c1.IsolatoriFP = true;
    Pagina q(TTipoPagina::TP_Pilastri, c1, [](TPreferenzeVerifiche& p) {
        p.Slu.IsolatoreSismico.TrazMaxAuto = true;
        p.Slu.IsolatoreSismico.ValUtenteTraz = 5;
    });
    EXPECT_FALSE(q.f->F("TS_Pilastri_CA_Sle").visibile);
    EXPECT_FALSE(q.f->F("TS_Acciaio").visibile);
    EXPECT_EQ(q.f->F("TS_Pilastri_CA_Slu").caption, "C.A. - SLU");
    EXPECT_FALSE(q.C("CheckBox1").abilitato);
    EXPECT_FALSE(q.C("CB_TrazMaxAuto").abilitato);
    q.Leggi();
    // Both halves of the setting are reset, the automatic flag to false and the user's value from
    // 5 to 0.
    EXPECT_FALSE(q.p->Slu.IsolatoreSismico.TrazMaxAuto);
    EXPECT_FLOAT_EQ(q.p->Slu.IsolatoreSismico.ValUtenteTraz, 0);
}

TEST(PaginaPareti, CodiceSeiAzzeraTensioniFrequentiEFessureCaratteristiche)
{
    for (uint8_t cod : {3, 6}) {
        Pagina pg(TTipoPagina::TP_Pareti, Ctx(cod), [](TPreferenzeVerifiche& p) {
            p.Sle.PareteCA.Freq.TensioniEse = true;
            p.Sle.PareteCA.Rara.Fessurazione = true;
            // The masonry sheet is hidden for both codes, yet its value must be kept: hiding a
            // sheet is no reason to reset what it holds.
            p.Slu.PareteMur.VerEC6_CarVento = 60;
        });
        EXPECT_EQ(pg.C("CheckBox15").abilitato, cod == 3);
        EXPECT_EQ(pg.C("CheckBox15").spunta, cod == 3);
        EXPECT_FALSE(pg.f->F("TS_Pareti_MUR").visibile);
        EXPECT_EQ(pg.C("SpeedButton1").visibile, cod == 6);
        // The condition can be true for code 3 alone, so this says nothing about the field under
        // code 6.
        EXPECT_FALSE(pg.C("EditEx6").abilitato && cod == 3);
        pg.Leggi();
        EXPECT_EQ(bool(pg.p->Sle.PareteCA.Freq.TensioniEse), cod == 3);
        EXPECT_EQ(bool(pg.p->Sle.PareteCA.Rara.Fessurazione), cod == 3);
        EXPECT_FLOAT_EQ(pg.p->Slu.PareteMur.VerEC6_CarVento, 60);
    }
}

// A third behaviour for a disabled box: CheckBox33 keeps its tick and Leggi stores it as it was.
// Compare CheckBox64 on the beams page, shown ticked but saved as false. Which of the two applies
// is decided per option, so a common rule for disabled controls would break one of them.
TEST(PaginaPlatee, VerificaCapacitaSoloCodiceZeroMaConservata)
{
    Pagina pg(TTipoPagina::TP_Platee, Ctx(5), [](TPreferenzeVerifiche& p) {
        p.Slu.PlateaCA.EsegueVerSezPor = true;
        p.Sle.PlateeCA.Freq.Deformabilita = true;
    });
    EXPECT_FALSE(pg.C("CheckBox33").abilitato);
    EXPECT_TRUE(pg.C("CheckBox33").spunta);
    EXPECT_FALSE(pg.C("CheckBox50").abilitato);
    EXPECT_TRUE(pg.C("EditEx53").abilitato);
    EXPECT_EQ(pg.f->G("SG_Pla_CA_Long").celle.size(), 4u);
    pg.Leggi();
    EXPECT_TRUE(pg.p->Slu.PlateaCA.EsegueVerSezPor);
    EXPECT_TRUE(pg.p->Sle.PlateeCA.Freq.Deformabilita);
}

TEST(PaginaSolai, GenerazioneAzzerataECoefficientiCodiceDue)
{
    Pagina pg(TTipoPagina::TP_Solaitc, Ctx(2), [](TPreferenzeVerifiche& p) {
        p.GeneraSTC = true;
        p.Slu.Stc.TipoVincolo = 2;
        p.Slu.Stc.ControllaHMin = true;
    });
    EXPECT_FALSE(pg.C("CheckBox27").abilitato);
    EXPECT_EQ(pg.C("EditEx24").caption, "Coefficente sicurezza cls");
    EXPECT_EQ(pg.C("EditEx29").caption, "Coefficente sicurezza acciaio");
    // The lower limit lies between the two values tried: 0.5 is refused and 1.5 accepted. The
    // refused text leaves no trace, and 1.5 is what reaches the record.
    EXPECT_TRUE(pg.f->ImpostaTesto("EditEx24", "0.5").has_value());
    EXPECT_FALSE(pg.f->ImpostaTesto("EditEx24", "1.5").has_value());
    EXPECT_TRUE(pg.C("SpeedButton12").visibile);
    EXPECT_FALSE(pg.C("SpeedButton11").visibile);
    // No choice is selected although the record holds 2. The index -1 is not stored as it is:
    // Leggi writes 0.
    EXPECT_EQ(pg.C("RG_TipoVincolo").indice, -1);
    pg.Leggi();
    EXPECT_FALSE(pg.p->GeneraSTC);
    EXPECT_EQ(+pg.p->Slu.Stc.TipoVincolo, 0);
    EXPECT_FALSE(pg.p->Slu.Stc.ControllaHMin);
    EXPECT_FLOAT_EQ(pg.p->Sle.Stc.Freq.CoefTensLimCLS, 1.5f);

    Pagina q(TTipoPagina::TP_Solaitc, Ctx(6));
    EXPECT_EQ(q.f->F("TabSheet24").caption, "Latero cemento / PlastBau / CAP - SLV");
    EXPECT_FALSE(q.C("CheckBox15").abilitato);
}

TEST(PaginaPlinti, TeorieAncoraggioEStrati)
{
    // The footing record is addressed by byte offset, so these numbers are part of its layout and
    // must follow it if it changes.
    Pagina pg(TTipoPagina::TP_Plinti, Ctx(6), [](TPreferenzeVerifiche& p) {
        p.Plinti.b[101] = 0; // bored pile
        p.Plinti.b[96] = 5;  // Nspt theory
        p.Plinti.b[27] = 5;  // rectangular plate
        p.Plinti.b[0] = 20;
        const int32_t ns = 3;
        // Offset 297 is not a multiple of 4. Copying the bytes avoids a misaligned access through
        // an int pointer, and the same goes for the reads at 30 and 38 below.
        std::memcpy(p.Plinti.b + 297, &ns, 4);
    });
    EXPECT_EQ(pg.C("RadioGroup1").voci.size(), 5u);
    // The stored theory 5 lies past the end of a list of five entries, numbered 0 to 4, so the
    // last one is selected. The list grows to six when RadioGroup2 changes, but the selection does
    // not go back to 5: byte 96 is saved as 4.
    EXPECT_EQ(pg.C("RadioGroup1").indice, 4);
    EXPECT_EQ(pg.C("EditEx11").caption, "Lato piastra");
    EXPECT_TRUE(pg.C("EditEx11").abilitato);
    EXPECT_FALSE(pg.C("EditEx8").abilitato);
    EXPECT_EQ(pg.C("ComboBox11").indice, -1); // two columns, three stored
    ASSERT_FALSE(pg.f->ImpostaTesto("EditEx11", "350"));
    pg.f->ImpostaIndice("RadioGroup2", 1);
    EXPECT_EQ(pg.C("RadioGroup1").voci.size(), 6u);
    pg.Leggi();
    EXPECT_EQ(+pg.p->Plinti.b[96], 4);
    int32_t diam;
    float lato;
    // One field feeds two places in the record: the 350 typed in EditEx11 is stored as an integer
    // at offset 30 and as a float at offset 38.
    std::memcpy(&diam, pg.p->Plinti.b + 30, 4);
    std::memcpy(&lato, pg.p->Plinti.b + 38, 4);
    EXPECT_EQ(diam, 350);
    EXPECT_FLOAT_EQ(lato, 350);
    // The stored 3 matches neither of the two columns in the context, so nothing was selected, and
    // an empty selection is saved as 0.
    EXPECT_EQ(pg.p->Plinti.StratiNs(), 0);
    EXPECT_EQ(+pg.p->Plinti.b[0], 20);
}

TEST(PaginaVarie, LimiteSLDEDrpPerCodice)
{
    // The same stored limit has opposite effects under the two codes: EditEx37 is enabled by 2
    // under code 6 and by 1 under code 5. All four pairs are tried, so a rule that looked at the
    // limit alone would fail.
    struct Caso {
        uint8_t cod, limite;
        bool drp;
    } casi[] = {{6, 2, true}, {6, 1, false}, {5, 1, true}, {5, 2, false}};
    for (const auto& k : casi) {
        Pagina pg(TTipoPagina::TP_DatiGenerali, Ctx(k.cod), [&](TPreferenzeVerifiche& p) {
            p.Sld.EseguiVerifica = true;
            p.Sld.ValoreLimiteSL = k.limite;
        });
        EXPECT_EQ(pg.C("EditEx37").abilitato, k.drp) << int(k.cod) << " " << int(k.limite);
    }
}

TEST(PaginaVarie, FuoriZonaSismicaTuttoSpento)
{
    auto c = Ctx(6);
    // Everything else is left as in a seismic model and all the options are switched on in the
    // record, so what is cleared below is due to the zone.
    c.Modello.ZonaSismica = false;
    Pagina pg(TTipoPagina::TP_DatiGenerali, c, [](TPreferenzeVerifiche& p) {
        p.Sld.EseguiVerifica = true;
        p.Sld.EseguiResistenza = true;
        p.Varie.Esegui_Martellamento = true;
        p.Varie.Gerarchia_Resistenze_Progetta = true;
        p.Varie.Gerarchia_Resistenze_Verifica = true;
        p.Varie.TipoVerificaDuttilita = 3;
        p.Varie.VerTaglio_C8_7_2_8 = true;
    });
    pg.Leggi();
    const auto& p = *pg.p;
    EXPECT_FALSE(p.Sld.EseguiVerifica);
    EXPECT_FALSE(p.Sld.EseguiResistenza);
    EXPECT_FALSE(p.Varie.Esegui_Martellamento);
    EXPECT_FALSE(p.Varie.Gerarchia_Resistenze_Progetta);
    EXPECT_FALSE(p.Varie.Gerarchia_Resistenze_Verifica);
    EXPECT_EQ(+p.Varie.TipoVerificaDuttilita, 0);
    EXPECT_FALSE(p.Varie.VerTaglio_C8_7_2_8);
}

TEST(PaginaVarie, GerarchiaEMartellamento)
{
    Pagina pg(TTipoPagina::TP_DatiGenerali, Ctx(6), [](TPreferenzeVerifiche& p) {
        p.Varie.DatiMartel.E[1].B4 = 0;
        p.Varie.DatiMartel.E[1].V5 = 2.5f;
    });
    // One choice stands for two flags in the record: index 1 sets the check flag and leaves the
    // design flag off.
    pg.f->ImpostaIndice("CB_GerRes", 1);
    // "Val. spost." cannot be edited while the displacement is not known.
    ASSERT_FALSE(pg.f->ImpostaCella("StringGridEx1", 1, 3, "9"));
    // The edit was not reported as an error, yet the cell still holds 2.5. A caller cannot tell
    // from the return value that the input was ignored.
    EXPECT_DOUBLE_EQ(pg.f->G("StringGridEx1").celle[1][3], 2.5);
    // Column 2 is the "known" flag (B4) and column 3 the displacement (V5). Once the flag is 1,
    // the same edit that was ignored above goes through and 9 is saved.
    ASSERT_FALSE(pg.f->ImpostaCella("StringGridEx1", 1, 2, "1"));
    ASSERT_FALSE(pg.f->ImpostaCella("StringGridEx1", 1, 3, "9"));
    pg.Leggi();
    EXPECT_TRUE(pg.p->Varie.Gerarchia_Resistenze_Verifica);
    EXPECT_FALSE(pg.p->Varie.Gerarchia_Resistenze_Progetta);
    EXPECT_FLOAT_EQ(pg.p->Varie.DatiMartel.E[1].V5, 9);
    EXPECT_EQ(+pg.p->Varie.DatiMartel.E[1].B4, 1);
}

TEST(PaginaArmature, AncoraggiSoloNtcEdICodiciCinqueSei)
{
    // Code 3 clears the two flags but not the number of diameters, which stays at 40 for both
    // codes. The stirrup grid starts at storey 1, so the byte set in storey 0 must also stay as it
    // was.
    for (uint8_t cod : {3, 6}) {
        Pagina pg(TTipoPagina::TP_Armature, Ctx(cod), [](TPreferenzeVerifiche& p) {
            p.Varie.PersAncor_Attiva = true;
            p.Varie.PersAncor_TipoNormativa = 0;
            p.Varie.PersAncor_FerSupInMezzeria = true;
            p.Varie.PersAncor_NumDiam = 40;
            p.Piano[0].b[4526] = 14;
        });
        EXPECT_EQ(pg.f->G("SG_Pil_CA_Staffe").celle.size(), 3u);
        pg.Leggi();
        EXPECT_EQ(bool(pg.p->Varie.PersAncor_Attiva), cod == 6);
        EXPECT_EQ(bool(pg.p->Varie.PersAncor_FerSupInMezzeria), cod == 6);
        EXPECT_EQ(+pg.p->Varie.PersAncor_NumDiam, 40);
        EXPECT_EQ(+pg.p->Piano[0].b[4526], 14);
    }
    Pagina e(TTipoPagina::TP_Armature, Ctx(6), [](TPreferenzeVerifiche& p) {
        p.Varie.PersAncor_Attiva = true;
        p.Varie.PersAncor_FerSupInMezzeria = true;
        p.Varie.PersAncor_CalcDaMateriali = true;
    });
    // Changing the standard on the page is enough to disable CheckBox1 and to drop both dependent
    // options on saving, even though the anchorage itself is active.
    e.f->ImpostaIndice("RG_Normativa", 1);
    EXPECT_FALSE(e.C("CheckBox1").abilitato);
    e.Leggi();
    EXPECT_FALSE(e.p->Varie.PersAncor_FerSupInMezzeria);
    EXPECT_FALSE(e.p->Varie.PersAncor_CalcDaMateriali);
    EXPECT_EQ(+e.p->Varie.PersAncor_TipoNormativa, 1);
    EXPECT_TRUE(e.f->ImpostaTesto("EditEx6", "0.5").has_value());
}

TEST(PaginaGeotecnica, VisitaSpegneLeOpzioniInformative)
{
    for (uint8_t cod : {5, 6}) {
        auto c = Ctx(cod);
        c.SoloFondazioniSuperficiali = false;
        Pagina pg(TTipoPagina::TP_Geotecnica, c, [](TPreferenzeVerifiche& p) {
            p.Varie.Esegui_Verifica_capacita_portante = true;
            p.Varie.Fondazioni_miste_6_4_3_3 = true;
            p.Varie.Esegui_Verifica_Port_Bt = true;
            p.Varie.Esegui_Verifica_cedimenti = true;
            p.Varie.Metodo_verifica_capacita_portante = 9;
            p.Varie.Scorrimento_Esegui = true;
            p.Varie.Cedimenti_Rara = true;
        });
        // Read before Leggi: the out-of-range 9 has already been brought to 3 in the record by the
        // display alone.
        EXPECT_EQ(+pg.p->Varie.Metodo_verifica_capacita_portante, 3);
        EXPECT_TRUE(pg.C("CheckBox1").abilitato);
        EXPECT_FALSE(pg.C("CheckBox5").abilitato);
        pg.Leggi();
        const auto& v = pg.p->Varie;
        EXPECT_FALSE(v.Fondazioni_miste_6_4_3_3);
        EXPECT_FALSE(v.Esegui_Verifica_Port_Bt);
        EXPECT_FALSE(v.Esegui_Verifica_cedimenti);
        // The stored approach (approach 2 by default for both codes) is
        // written back as it was: NTC 2008 took approach 1 on leaving.
        EXPECT_TRUE(bool(v.Esegui_Solo_Approccio_2));
        // This option is cleared by the visit while Cedimenti_Rara, just below, is kept, although
        // the settlement check it belongs to has been switched off.
        EXPECT_FALSE(v.Scorrimento_Esegui);
        EXPECT_TRUE(v.Cedimenti_Rara);
        EXPECT_EQ(v.Metodo_verifica_capacita_portante, 3);
    }
}

TEST(PaginaXlam, ZeroAccettato)
{
    Pagina pg(TTipoPagina::TP_Xlam, Ctx(6));
    EXPECT_FALSE(pg.f->ImpostaTesto("EditEx20", "0"));
    // A refused text leaves the last accepted value in place, so the 0 typed before is what gets
    // saved.
    EXPECT_TRUE(pg.f->ImpostaTesto("EditEx20", "1001"));
    pg.Leggi();
    EXPECT_EQ(+pg.p->Xlam.lim_VD_Istantanea, 0);
}

// A β below 0.5 is raised by the panels' checks (a panel held at its edges
// does not buckle over less than half its extent): the field says so, live,
// and the value typed is stored as it is.
TEST(PaginaXlam, BetaSottoMetaDettoNelCampo)
{
    Pagina pg(TTipoPagina::TP_Xlam, Ctx(6), [](TPreferenzeVerifiche& p) { p.Xlam.STA_BXY = 0.3f; });
    EXPECT_EQ(pg.C("EditEx1").caption,
              "Coeff. beta (0.30 portato a 0.50 nelle verifiche: un pannello vincolato ai bordi non sbanda su meno "
              "di metà della sua estensione)");
    // The limit itself needs no notice, and 0 is left out too although it is below 0.5: the
    // caption goes back to its plain form for all three.
    for (const char* v : {"0.5", "1", "0"}) {
        EXPECT_FALSE(pg.f->ImpostaTesto("EditEx1", v));
        EXPECT_EQ(pg.C("EditEx1").caption, "Coeff. beta") << v;
    }
    EXPECT_FALSE(pg.f->ImpostaTesto("EditEx1", "0.05"));
    EXPECT_NE(pg.C("EditEx1").caption.find("0.05 portato a 0.50"), std::string::npos);
    pg.Leggi();
    EXPECT_FLOAT_EQ(float(pg.p->Xlam.STA_BXY), 0.05f);
}

// The composite columns' creep coefficient: stored as typed, 0 accepted
// (no long-term effects), beyond 10 refused.
TEST(PaginaPilastri, CoefficienteDiViscositaColonneComposte)
{
    Pagina pg(TTipoPagina::TP_Pilastri, Ctx(6));
    EXPECT_DOUBLE_EQ(pg.C("EditEx_FiTComp").valore, 0.0);
    EXPECT_FALSE(pg.f->ImpostaTesto("EditEx_FiTComp", "2.5"));
    EXPECT_TRUE(pg.f->ImpostaTesto("EditEx_FiTComp", "12"));
    pg.Leggi();
    EXPECT_FLOAT_EQ(float(pg.p->Slu.PilCompAccCls.FiT), 2.5f);
}

TEST(PaginaOvrum, SceltaTraveEPilastro)
{
    auto c = Ctx(6);
    // The beams are listed by storey, each with its caption and its two end numbers. The record
    // stores the storey and the ends, not a position in the list, so 4 and 5 in storey 2 select
    // the second entry, index 1.
    c.TraviValidabili[2] = {{"Trave 3-4", 3, 4}, {"Trave 4-5", 4, 5}};
    c.PilastriValidabili[1] = {{"Pilastro 7", 7, 7}};
    Pagina pg(TTipoPagina::TP_Ovrum, c, [](TPreferenzeVerifiche& p) {
        p.Ovrum.EseguiValidita = true;
        p.Ovrum.Valid_Trave_Piano = 2;
        p.Ovrum.Valid_Trave_Filoi = 4;
        p.Ovrum.Valid_Trave_Filof = 5;
    });
    EXPECT_EQ(pg.C("CB_Elem_Trave").indice, 1);
    EXPECT_TRUE(pg.C("CB_Elem_Trave").abilitato);
    pg.f->ImpostaSpunta("CB_GeneraDati", false);
    EXPECT_FALSE(pg.C("CB_SelezAuto").abilitato);
    pg.Leggi();
    EXPECT_FALSE(pg.p->Ovrum.EseguiValidita);
    EXPECT_EQ(+pg.p->Ovrum.Valid_Trave_Filoi, 4);
    // No column was set in the preparation: the 7 and the storey 1 are those of the one column the
    // context offers. They are saved even though the data generation has been unticked.
    EXPECT_EQ(+pg.p->Ovrum.Valid_Pilastro_Filo, 7);
    EXPECT_EQ(+pg.p->Ovrum.Valid_Pilastro_Piano, 1);
}

// NTC 2018 admits approach 2 alone for the foundations: the page shows it
// with the reason beside the choice and leaves the stored choice as it was
// (an NTC 2008 model still takes it); NTC 2008 names the choice alone.
TEST(PaginaGeotecnica, ApproccioNtc2018)
{
    for (const bool solo2 : {false, true}) {
        Pagina pg(TTipoPagina::TP_Geotecnica, Ctx(6), [&](TPreferenzeVerifiche& p) {
            p.Varie.Esegui_Verifica_capacita_portante = true;
            p.Varie.Esegui_Solo_Approccio_2 = solo2;
        });
        // Index 1 is shown for both stored values, so when `solo2` is false the screen and the
        // record disagree. Saving must not take the approach from the combo box here.
        EXPECT_EQ(pg.C("ComboBox5").indice, 1);
        EXPECT_NE(pg.C("ComboBox5").caption.find("non ammette l'Approccio 1"), std::string::npos);
        pg.Leggi();
        EXPECT_EQ(bool(pg.p->Varie.Esegui_Solo_Approccio_2), solo2);
    }
    Pagina pg(TTipoPagina::TP_Geotecnica, Ctx(5));
    EXPECT_EQ(pg.C("ComboBox5").caption, "Approccio");
}

// Under the other codes the page shows the stored approach and, on leaving,
// writes it back as it was: the checks of the foundations take it.
TEST(PaginaGeotecnica, ApproccioMemorizzatoRestaNelleAltreNorme)
{
    for (const uint8_t cod : {3, 5})
        for (const bool portanza : {false, true})
            for (const bool solo2 : {false, true}) {
                Pagina pg(TTipoPagina::TP_Geotecnica, Ctx(cod), [&](TPreferenzeVerifiche& p) {
                    p.Varie.Esegui_Verifica_capacita_portante = portanza;
                    p.Varie.Esegui_Solo_Approccio_2 = solo2;
                });
                const std::string caso = std::to_string(cod) + (portanza ? " portanza" : "") + (solo2 ? " A2" : " A1");
                EXPECT_EQ(pg.C("ComboBox5").indice, solo2 ? 1 : 0) << caso;
                // Switching the box to the opposite state and back runs its change rule in both
                // directions. The approach must come through unchanged, whichever state the box
                // started from.
                pg.f->ImpostaSpunta("CheckBox69", !portanza);
                pg.f->ImpostaSpunta("CheckBox69", portanza);
                EXPECT_EQ(pg.C("ComboBox5").indice, solo2 ? 1 : 0) << caso;
                pg.Leggi();
                EXPECT_EQ(bool(pg.p->Varie.Esegui_Solo_Approccio_2), solo2) << caso;
            }
}
