/*
 * Exercises the rules that turn stored check results into a pass or a fail, and separately into
 * warnings, for spans, columns, joints, walls, timber panels and foundations. The usual case takes
 * a blank record, sets a run flag and a code or ratio at a byte offset, and asks for the outcome
 * again. Records are changed in place from step to step, so an expectation depends on the writes
 * and resets before it. The closing tests cover node identity through masters, the limit of a bar
 * list, and the regional data records with their input messages, file versions and damaged files.
 */
#include <gtest/gtest.h>

#include <array>
#include <filesystem>

#include "checkdata/sections/URisultatiSezioni.h"
#include "checkdata/records/UPreferenzeVerifiche.h"
#include "checkdata/records/UStruttureDatiVerifiche.h"
#include "Valore.h"

using namespace checkdata;

TEST(PGALamda, NonTrovatoETesto)
{
    TPGALamda l;
    l.Azzera();
    EXPECT_EQ(l.AsString(), "Non trovato");
    // A cleared slot holds the largest double, so a search for the minimum needs no special case
    // for a slot without a result.
    EXPECT_EQ(l.Pga(), std::numeric_limits<double>::max());
    for (uint8_t i = 0; i < 6; ++i)
        EXPECT_FALSE(l.Trovata(i));
    // A value as large as 150000 still counts as not found, although it is not the cleared value.
    l.VetPga[2] = 150000;
    EXPECT_EQ(l.AsString(), "Non trovato");
    l.VetPga[0] = 0.2;
    l.VetPga[4] = 0.1234;
    // The number is the least of the found slots (0.1234 against 0.2, cut to three decimals), but
    // the names list both found slots, not just the governing one.
    EXPECT_EQ(l.AsString(), "0.123g (PreFle,Nodo)");
    EXPECT_THROW(l.Trovata(6), vantor::ERangeError);
}

TEST(PGALamda, Aggiornamento)
{
    // Each bit of the mask selects the slot of the same index: 0x21 is bits 0 and 5, so slot 1
    // keeps 0.3. A value equal to the stored one is not a lowering, and a higher one changes
    // nothing even with all six bits set.
    struct {
        uint8_t maschera;
        double x;
        bool abbassato;
        double v0, v5, v1;
    } casi[] = {
        {0x00, 0.05, false, 0.3, 0.3, 0.3},
        {0x21, 0.05, true, 0.05, 0.05, 0.3},
        {0x21, 0.3, false, 0.3, 0.3, 0.3},
        {0x3F, 0.5, false, 0.3, 0.3, 0.3},
    };
    for (const auto& c : casi) {
        TPGALamda l;
        for (double& v : l.VetPga)
            v = 0.3;
        EXPECT_EQ(AggiornaPGALamda({}, 0, c.maschera, c.x, l), c.abbassato) << int(c.maschera) << " " << c.x;
        EXPECT_EQ(l.VetPga[0], c.v0);
        EXPECT_EQ(l.VetPga[5], c.v5);
        EXPECT_EQ(l.VetPga[1], c.v1);
    }
    // Intervention kinds 1 and 2 convert X first.
    TConversionePGA conv;
    // The callback halves 0.4 to 0.2 before the comparison, and mask 1 stores the converted value
    // in slot 0.
    conv.TipoIntervento = 2;
    conv.PgaAncoratiSpettro = [](double x, uint8_t, void*) { return x / 2; };
    TPGALamda l;
    l.Azzera();
    EXPECT_TRUE(AggiornaPGALamda(conv, 0, 1, 0.4, l));
    EXPECT_EQ(l.VetPga[0], 0.2);
    EXPECT_EQ(DescrizioneStatoTensionale(vantor::TNormativa::Norm0), "Stato Tensionale");
    EXPECT_EQ(DescrizioneStatoTensionale(vantor::TNormativa::DM2018), "Stato limite di limitazione delle tensioni");
}

TEST(EsitiCampate, Calcestruzzo)
{
    auto c = std::make_unique<TCampata>();
    c->Mater = MatCA;
    TDatiModelloVerifiche m;
    // With no block run there is nothing to fail, so a blank span passes.
    EXPECT_TRUE(c->EsitoVerifiche(m, true));
    const auto t = c->Mat_CA.Taglio(0);
    t.SetBool(TCampataTaglioSLU::Eseguita, true);
    t.SetB(TCampataTaglioSLU::EsitoVerificaTaglio, 1);
    EXPECT_FALSE(c->EsitoVerifiche(m, true));
    EXPECT_TRUE(c->EsitoVerifiche(m, false)); // shear not considered
    // All three FRP blocks run: base codes ignored, but a failing FRP block counts.
    for (auto o : {TCampataTaglioSLU::Frp_Ei, TCampataTaglioSLU::Frp_Ef, TCampataTaglioSLU::Frp_EMez})
        t.SetBool(o, true);
    EXPECT_TRUE(c->EsitoVerifiche(m, true));
    // The base shear code is still 1 here and stays ignored; the failure comes from the code
    // inside the second FRP block.
    t.SetB(TCampataTaglioSLU::Frp_Ef + TAstaTaglio_Frp::codeZ, 1);
    EXPECT_FALSE(c->EsitoVerifiche(m, true));
    // Clears the shear failure, which would otherwise hide the results of the serviceability steps
    // below.
    t.Azzera();
    // Serviceability: a stored largest single passes, a ratio below 1 fails.
    const auto q = c->Mat_CA.SleB().Comb(2);
    // The run flag makes the three stress entries count. They lie 40 bytes apart with their ratio
    // at byte 28, and all three are filled so that the one entry changed below decides the
    // outcome.
    q.SetBool(TCampataSLErfq::Tens_Eseguita, true);
    for (std::size_t i = 0; i < 3; ++i)
        q.Set<float>(TCampataSLErfq::Tensioni + 40 * i + 28, std::numeric_limits<float>::max());
    EXPECT_TRUE(c->EsitoVerifiche(m, true));
    q.Set<float>(TCampataSLErfq::Tensioni + 40 + 28, 0.996f);
    EXPECT_TRUE(c->EsitoVerifiche(m, true)); // 1.00 at two decimals
    // Unlike 0.996, which rounds up to 1.00, this stays 0.99 at two decimals and fails.
    q.Set<float>(TCampataSLErfq::Tensioni + 40 + 28, 0.99f);
    EXPECT_FALSE(c->EsitoVerifiche(m, true));
    EXPECT_THROW(q.Tens_EsitoVerifica(3), vantor::ERangeError);
    c->AzzeraRisultatiVerifiche();
    EXPECT_TRUE(c->EsitoVerifiche(m, true));
    // Settlement and deformation-capacity checks.
    c->Mat_CA.CedSLD().SetBool(TCedimentoSLD::eseguita, true);
    // A code other than 0 fails the span once the settlement block is marked as run.
    c->Mat_CA.CedSLD().SetB(TCedimentoSLD::Cod_sld, 1);
    EXPECT_FALSE(c->EsitoVerifiche(m, true));
    c->Mat_CA.CedSLD().Azzera();
    const auto p = c->Mat_CA.PreFle(1);
    p.SetBool(TCampataPreFleSLU::VerCapDefDs, true);
    // The same stored record gives both results: the model's ValutazionePGA flag decides whether
    // bending block 1 is looked at.
    m.ValutazionePGA = false;
    EXPECT_TRUE(c->EsitoVerifiche(m, true)); // block not run
    m.ValutazionePGA = true;
    EXPECT_FALSE(c->EsitoVerifiche(m, true));
}

TEST(EsitiCampate, AcciaioLegnoEAvvisi)
{
    // The meaning of the code depends on the material: steel passes with 0 failed checks, while
    // timber passes with 1 and fails with 2. A block not run passes whatever its code, and
    // material 1 does not pass even with nothing run.
    struct {
        uint8_t mater;
        bool eseguita;
        int32_t codice;
        bool superata;
    } casi[] = {
        {MatAcciaio, true, 2, false}, {MatAcciaio, true, 0, true}, {MatAcciaio, false, 2, true},
        {MatLegno, true, 1, true},    {MatLegno, true, 2, false},  {MatLegno, false, 5, true},
        {1, false, 0, false},
    };
    TDatiModelloVerifiche m;
    for (const auto& c : casi) {
        auto s = std::make_unique<TCampata>();
        s->Mater = c.mater;
        // Steel and timber blocks get the same values, so Mater alone picks the one that is
        // judged.
        s->Mat_ME.Slu.Eseguita = c.eseguita;
        s->Mat_ME.Slu.Output.SetNumVerificheFallite(c.codice);
        s->Mat_LE.Slu.Eseguita = c.eseguita;
        s->Mat_LE.Slu.Risultati.SetCompletata(true);
        s->Mat_LE.Slu.Risultati.SetEsito(c.codice);
        EXPECT_EQ(s->EsitoVerifiche(m, true), c.superata) << int(c.mater) << " " << c.codice;
        EXPECT_FALSE(s->EsistonoSegnalazioniCampata());
    }
    auto s = std::make_unique<TCampata>();
    // This byte of the bending outcome is a warning and counts without the block's run flag being
    // set.
    s->Mat_CA.PreFle(0).SetB(TCampataPreFleSLU::EsitoVerificaSlu + 14, 1);
    EXPECT_TRUE(s->EsistonoSegnalazioniCampata());
    s->Mat_CA.PreFle(0).Azzera();
    const auto ta = s->Mat_CA.TraAccB();
    // The code alone is ignored while Valida and VerEseguita are off; with both set it becomes a
    // warning.
    ta.Set<int32_t>(TCampata_Mat_CA_Nor_TraAcc::VerDatiOut + 24, 1);
    EXPECT_FALSE(s->EsistonoSegnalazioniCampata());
    ta.SetBool(TCampata_Mat_CA_Nor_TraAcc::Valida, true);
    ta.SetBool(TCampata_Mat_CA_Nor_TraAcc::VerEseguita, true);
    EXPECT_TRUE(s->EsistonoSegnalazioniCampata());
}

TEST(EsitiColonne, RegoleDeiBlocchi)
{
    auto c = std::make_unique<TColonna>();
    c->Mater = MatCA;
    EXPECT_TRUE(c->EsitoVerifiche(false, false));
    // Bending run with the deformation outcome false fails even if not run.
    const auto p = c->Mat_CA.PreFle(0);
    // The deformation outcome of a blank record is false, so setting the run flag is enough to
    // fail until the byte after VerCapDefDs is set.
    p.SetBool(TColonnaPreFleSLU::Eseguita, true);
    EXPECT_FALSE(c->EsitoVerifiche(false, false));
    p.SetBool(TColonnaPreFleSLU::VerCapDefDs + 1, true);
    EXPECT_TRUE(c->EsitoVerifiche(false, false));
    // The code at byte 62 counts when the first argument is true and is ignored when it is false.
    p.SetB(TColonnaPreFleSLU::EsitoVerificaSlu + 62, 1);
    EXPECT_TRUE(c->EsitoVerifiche(false, false));
    EXPECT_FALSE(c->EsitoVerifiche(true, false));
    // Each code is put back to 0 before the next one is tried, so that a result can be traced to a
    // single byte.
    p.SetB(TColonnaPreFleSLU::EsitoVerificaSlu + 62, 0);
    // A side below the code's least (41) fails the checked column; a ratio
    // of its sides (42) warns only.
    p.SetB(TColonnaPreFleSLU::EsitoVerificaSlu + 13, 41);
    EXPECT_TRUE(c->EsitoVerifiche(false, false));
    EXPECT_FALSE(c->EsitoVerifiche(true, false));
    p.SetB(TColonnaPreFleSLU::EsitoVerificaSlu + 13, 42);
    EXPECT_TRUE(c->EsitoVerifiche(true, false));
    p.SetB(TColonnaPreFleSLU::EsitoVerificaSlu + 13, 0);
    // Warnings: every run shear block must carry them.
    p.SetB(TColonnaPreFleSLU::EsitoVerificaSlu + 11, 0);
    // Block 0 carries a warning without being marked as run, and that is enough while block 1 is
    // not run. Once block 1 is run without a warning the answer turns false, until block 1 gets
    // one too, here in its _sld code.
    const auto t0 = c->Mat_CA.Taglio(0), t1 = c->Mat_CA.Taglio(1);
    t0.SetB(TColonnaTaglioSLU::WarnVerificaTaglio, 1);
    EXPECT_TRUE(c->EsistonoSegnalazioniColonna());
    t1.SetBool(TColonnaTaglioSLU::Eseguita, true);
    EXPECT_FALSE(c->EsistonoSegnalazioniColonna());
    t1.SetB(TColonnaTaglioSLU::WarnVerificaTaglio_sld, 1);
    EXPECT_TRUE(c->EsistonoSegnalazioniColonna());
    // Composite: its error code only.
    c->Mat_CA.SezComp = true;
    // The shear warnings set above are still stored, yet a composite column reports none and fails
    // on this error code.
    c->Mat_CA.Dati.Set<int32_t>(TColonna_Mat_CA::CdErr, 3);
    EXPECT_FALSE(c->EsitoVerifiche(false, false));
    EXPECT_FALSE(c->EsistonoSegnalazioniColonna());
    // The composite error is still in the record; changing the material leaves it unread.
    c->Mater = MatMuratura;
    EXPECT_TRUE(c->EsitoVerifiche(false, false));
    c->Mater = MatAcciaio;
    // For an isolator the device's own output is judged, and a code other than 0 fails the column.
    c->Mat_ME.Isolatore = true;
    c->Mat_ME.OutIso.CodeSoSLE = 1;
    EXPECT_FALSE(c->EsitoVerifiche(false, false));
}

// The middle section counts where the check wrote it, as the column saver
// writes it: every station (the middle one, failing at 0.5, written) or the
// head and foot only (the middle left empty), whatever the preferences.
TEST(EsitiColonne, SezioneCentraleDalRecord)
{
    // With 0 every station is saved; with 1 the saver keeps the head and foot only.
    for (int tp : {0, 1}) {
        SCOPED_TRACE(tp);
        auto c = std::make_unique<TColonna>();
        const auto sle = c->Mat_CA.SleB();
        std::array<std::vector<std::vector<TFessurazioneSezione>>, 3> ris;
        // Five stations, symmetric about the middle: only the 0.5 in the centre is below 1 and
        // fails, while the ends at 2.0 pass.
        for (float v : {2.0f, 1.5f, 0.5f, 1.5f, 2.0f}) {
            TFessurazioneSezione f;
            f.Set<float>(20, v);
            ris[1].push_back({f});
        }
        // Esegui enables combination 1 alone, the one filled in ris above.
        TOpzioniSleColonna o;
        o.Luce = 400;
        o.VerifSoloTestaPiede = tp;
        o.Esegui = {false, true, false};
        SalvaFessurazioniSleColonna({5}, {400}, ris, o, sle);
        EXPECT_TRUE(sle.SezioneScritta(true, 1, 0));
        EXPECT_EQ(sle.SezioneScritta(true, 1, 1), tp == 0);
        EXPECT_FALSE(sle.SezioneScritta(false, 1, 1));
        // With tp 1 the 0.5 never reaches the record, so the column passes; with tp 0 it is stored
        // as section 1 and fails it.
        EXPECT_EQ(sle.EsitoVerifiche(), tp != 0);
    }
    auto c = std::make_unique<TColonna>();
    // A column record has three sections, 0 to 2.
    EXPECT_THROW(c->Mat_CA.SleB().SezioneScritta(true, 1, 3), vantor::ERangeError);
}

TEST(EsitiNodi, GiuntiENodi)
{
    TNodoConfinato g;
    EXPECT_TRUE(g.EsitoVerifiche());
    g.Eseguita = true;
    g.Cls.CodeSnc_Y = 1;
    EXPECT_FALSE(g.EsitoVerifiche());
    // When FRP is present its own outcome replaces that of the bare concrete, so the failing code
    // above stops counting. Cam, left at its initial values, does not pass, and marking it present
    // fails the joint again.
    g.Frp.Presente = true;
    EXPECT_TRUE(g.EsitoVerifiche());
    g.Cam.Presente = true;
    EXPECT_FALSE(g.EsitoVerifiche());

    TNodoStru n;
    EXPECT_TRUE(n.EsitoVerifiche());
    // The node takes in the outcome of its confined joint, so the failing copy of g fails a node
    // that is otherwise blank.
    n.Confinamento_Sld = g;
    EXPECT_FALSE(n.EsitoVerifiche());
    n.AzzeraRisultatiVerifiche();
    EXPECT_TRUE(n.EsitoVerifiche());
    // A reset does not zero everything: the position goes to -1 and the ratio to 1.
    EXPECT_EQ(Val(n.GerRes.PosRis), -1);
    EXPECT_EQ(n.GerRes.ResMaxz, 1.0f);
    n.GerRes.VerEseguita = true;
    n.GerRes.esito = false;
    EXPECT_FALSE(n.EsitoVerifiche());
    EXPECT_EQ(n.Altezza(), 0);
    // The first value is the beam's number, and 0 means no beam: NumTra counts two of the three
    // entries, and Altezza takes 60 from beam 6 and skips the 70 of entry 3. HMaxTraX does not
    // look at the number and returns that 70.
    n.TraQuad1 = {5, 30, 50};
    n.TraQuad4 = {6, 40, 60};
    n.TraQuad3 = {0, 20, 70};
    EXPECT_EQ(n.NumTra(), 2);
    EXPECT_EQ(n.Altezza(), 60);
    EXPECT_EQ(n.HMaxTraX(), 70);
    EXPECT_EQ(n.BMinTraY(), 0);
    n.VerDiamTravi.Eseguita = true;
    n.VerDiamTravi.EsitoY = false;
    EXPECT_TRUE(n.EsistonoSegnalazioni());
}

// A regular-block piece of a concrete wall: a pier's damage-state shear
// code (byte 13, 94 "La verifica a taglio ha avuto esito negativo ") is a
// failure, not a warning (before, it also listed the wall among those with
// warnings); a detailing finding (byte 14, 123) is a warning.
TEST(EsitiPareti, TaglioSldDelPezzoRegolareNonESegnalazione)
{
    struct {
        std::size_t byte;
        uint8_t codice;
        bool segnalazione;
    } casi[] = {{13, 94, false}, {12, 180, false}, {14, 123, true}, {25, 80, true}};
    for (const auto& c : casi) {
        auto p = std::make_unique<TParete>();
        p->Mater = MatCA;
        p->NumPezzi = 1;
        // Pieces count from 1, and NumPezzi must be at least 1 for this piece to be looked at.
        p->Re_Slu.Set<uint8_t>(TPareteReg::OffSez(1) + c.byte, c.codice);
        EXPECT_EQ(p->EsistonoSegnalazioniParete(), c.segnalazione) << c.byte;
    }
}

TEST(EsitiPareti, RegoleDeiPezzi)
{
    // The code goes to the same offset in both masonry records, so type and standard decide which
    // record is read. The second row repeats the first one's byte and passes because standard 4
    // does not read it.
    struct {
        const char* nome;
        uint8_t tipo, norma;
        std::size_t offCodice;
        bool superata;
    } casi[] = {
        {"ordinaria DM05 fallita", TMuratura_Norm, 2, 151 + 30, false},
        {"ordinaria norma 4", TMuratura_Norm, 4, 151 + 30, true},
        {"armata fallita", TMuratura_Arm, 0, 156 + 124, false},
        {"intelaiata", TMuratura_Tel, 5, 0, true},
    };
    for (const auto& c : casi) {
        auto p = std::make_unique<TParete>();
        p->Mater = MatMuratura;
        p->TipoMuratura = c.tipo;
        p->Normativa = static_cast<vantor::TNormativa>(c.norma);
        p->NumPezzi = 2;
        p->VerMurDM05.Set<uint8_t>(c.offCodice, 1);
        p->VerMurArm.Set<uint8_t>(c.offCodice, 1);
        EXPECT_EQ(p->EsitoVerifiche(), c.superata) << c.nome;
        EXPECT_FALSE(p->EsistonoSegnalazioniParete()) << c.nome;
        if (c.tipo == TMuratura_Arm || c.norma == 2) {
            EXPECT_THROW(p->EsitoVerificheBlocco(21), vantor::ERangeError) << c.nome;
        }
    }
    auto p = std::make_unique<TParete>();
    EXPECT_TRUE(p->EsitoVerifiche()); // regular concrete wall, no pieces
    p->FormaGenerica = true;
    // Byte 0 marks the generic wall's block as run, and its codes start at byte 1. The spacing
    // code gives a warning and leaves the outcome passed; the stress code fails it.
    p->Ge_slu.Set<uint8_t>(0, 1);
    p->Ge_slu.Set<uint8_t>(1 + TPareteGen::byte_InteraxArmVert_Minore_DefUtente, 1);
    EXPECT_TRUE(p->EsitoVerifiche());
    EXPECT_TRUE(p->EsistonoSegnalazioniParete());
    p->Ge_slu.Set<uint8_t>(1 + TPareteGen::byte_ControlloTensioni, 1);
    EXPECT_FALSE(p->EsitoVerifiche());
    // Newer procedure with no elements: only the instability block counts.
    auto n = std::make_unique<TParete>();
    n->NewVer = true;
    EXPECT_TRUE(n->EsitoVerifiche());
    // Marking the instability block as run is enough to fail, since its outcome is still blank.
    n->New_Slu.Eseguita_Inst = true;
    EXPECT_FALSE(n->EsitoVerifiche());
    // Masonry NTC piece: second part run and failing.
    uint8_t pezzo[975] = {};
    EXPECT_TRUE(EsitoVerificaMuraturaNtc(pezzo));
    pezzo[0] = 1;
    pezzo[102] = 1;
    pezzo[145] = 2;
    EXPECT_FALSE(EsitoVerificaMuraturaNtc(pezzo));
}

TEST(EsitiXlam, TestVerificaERiepiloghi)
{
    // Here the ratio fails above 1, the opposite of the concrete stress ratios: 1.004 rounds to
    // 1.00 and passes, 1.01 does not. A check that was not run passes even at 9.
    EXPECT_TRUE(TXlam::TestVerifica(true, 1.0f));
    EXPECT_TRUE(TXlam::TestVerifica(true, 1.004f));
    EXPECT_FALSE(TXlam::TestVerifica(true, 1.01f));
    EXPECT_TRUE(TXlam::TestVerifica(false, 9.0f));
    TXlam x;
    EXPECT_TRUE(x.EsitoVerifiche());
    x.RV_R[1].effettuata = true;
    x.RV_R[1].coefficiente_globale = 2;
    EXPECT_TRUE(x.RV_R_Eseguita());
    // The argument counts from 1 while the array counts from 0, so 2 reads RV_R[1] and 0 is
    // refused.
    EXPECT_FALSE(x.RV_R_Esito(2));
    EXPECT_FALSE(x.EsitoVerifiche());
    EXPECT_THROW(x.RV_R_Esito(0), vantor::ERangeError);
    x.AzzeraRisultatiVerifiche();
    EXPECT_TRUE(x.EsitoVerifiche());
}

TEST(EsitiFondazioni, PlateePlintiTamponamenti)
{
    auto r = std::make_unique<TPLatea>();
    r->AzzeraRisultatiVerifiche();
    EXPECT_TRUE(r->EsitoVerifiche(false));
    // The reset writes -1 here, so filling the record with zeros is not equivalent to it.
    EXPECT_EQ(r->Get<int64_t>(TPLatea::Slc + 1), -1);
    // The settlement block is embedded in the slab's record: its fields are reached by adding
    // their offsets to that of the block.
    r->SetBoolean(TPLatea::CedSLD + TCedimentoSLD::eseguita, true);
    r->Set<uint8_t>(TPLatea::CedSLD + TCedimentoSLD::Cod_sld, 1);
    EXPECT_FALSE(r->EsitoVerifiche(true));

    TRecordCodiciErrorPia pia, bl;
    // Neither the punching code nor the stirrup code fails the slab from the first record; the
    // same punching code in the second record does. With the first argument false both records are
    // ignored.
    pia.SetCod(TRecordCodiciErrorPia::Byte_Ver_Punz, 1);
    pia.SetCod(TRecordCodiciErrorPia::ByteControlloFiStaffa, 1);
    EXPECT_TRUE(TPlateaSlu_EsitoVerifiche(true, pia, bl));
    bl.SetCod(TRecordCodiciErrorPia::Byte_Ver_Punz, 1);
    EXPECT_FALSE(TPlateaSlu_EsitoVerifiche(true, pia, bl));
    EXPECT_TRUE(TPlateaSlu_EsitoVerifiche(false, pia, bl));

    std::vector<uint8_t> plinto(plinto::Dimensione);
    EXPECT_TRUE(EsitoVerifichePlinto(plinto.data()));
    // Types 0 and -3 fall into category 0, as does type 11, so category 0 does not by itself mean
    // an unset type.
    struct {
        int32_t tipo;
        int cat;
    } tipi[] = {{13, 1}, {11, 0}, {0, 0}, {-3, 0}, {5, 4}, {10, 7}};
    for (const auto& t : tipi) {
        std::memcpy(plinto.data() + plinto::TipoPlinto, &t.tipo, 4);
        EXPECT_EQ(CategoriaTipoPlinto(plinto.data()), t.cat) << t.tipo;
    }
    // The block's first byte marks it as run, and the pile code next to it makes it fail. The
    // buffer still holds type 10 from the loop's last turn. The serviceability outcome is kept
    // apart and still passes.
    plinto[plinto::Blocchi[1]] = 1;
    plinto[plinto::Blocchi[1] + plinto::CodiciSluPali[3]] = 1;
    EXPECT_FALSE(EsitoVerifichePlinto(plinto.data()));
    EXPECT_TRUE(EsitoVerificaSlePlinto(plinto.data()));
    AzzeraRisultatiPlinto(plinto.data());
    EXPECT_TRUE(EsitoVerifichePlinto(plinto.data()));

    std::vector<uint8_t> tamp(1687);
    EXPECT_TRUE(EsitoVerificaTamponamento(tamp.data(), tamp.size()));
    int32_t n = 2;
    // The slot count is a 4-byte integer at byte 34, and slots of 320 bytes start at byte 38. The
    // code below is thus byte 156 of the second slot, inside a count of 2.
    std::memcpy(tamp.data() + 34, &n, 4);
    tamp[38 + 320 + 156] = 1;
    EXPECT_FALSE(EsitoVerificaTamponamento(tamp.data(), tamp.size()));
    // All five slots of the record are read: a failure in the fifth counts.
    tamp[38 + 320 + 156] = 0;
    // Five slots end at 38 + 5 * 320 = 1638, within the 1687 bytes. The shorter size passed
    // further down, 1318, holds four, so a count of 5 is refused there.
    n = 5;
    std::memcpy(tamp.data() + 34, &n, 4);
    EXPECT_TRUE(EsitoVerificaTamponamento(tamp.data(), tamp.size()));
    tamp[38 + 4 * 320 + 120] = 9;
    EXPECT_FALSE(EsitoVerificaTamponamento(tamp.data(), tamp.size()));
    // A count past the slots, or slots past the bytes given, are refused.
    EXPECT_THROW(EsitoVerificaTamponamento(tamp.data(), 38 + 4 * 320), vantor::ERangeError);
    n = 6;
    std::memcpy(tamp.data() + 34, &n, 4);
    EXPECT_THROW(EsitoVerificaTamponamento(tamp.data(), tamp.size()), vantor::ERangeError);
}

TEST(NodiSef, IdentitaConMaster)
{
    TNodiSef s;
    s.MasterDelNodo = {0, 3, 3, 0, 4};
    s.TipoMaster = {0, 0, 0, 2, 1};
    s.NodoIAsta = {0, 1};
    s.NodoFAsta = {0, 4};
    // Nodes 1 and 2 both have master 3, so they are the same node to the solver.
    EXPECT_TRUE(StessoNodoSef(s, 0, 1, 0, 2));
    EXPECT_EQ(NodoOMasterSef(s, 0, 4), 4); // master of another kind
    // Member 1 runs from node 1 to node 4; node 2 touches it through the master it shares with
    // node 1.
    EXPECT_TRUE(AstaToccaNodoSef(s, 1, 0, 2));
    EXPECT_THROW(NodoOMasterSef(s, 0, 9), vantor::ERangeError);
    TBarreEquivalentiRinforzo b;
    // The list holds 101 bars: the last call of the loop still fits, and one more is refused.
    for (int i = 0; i < 101; ++i)
        AggiungiBarraEquivalente(1, 2, 3, b);
    EXPECT_EQ(b.Num, 101);
    EXPECT_THROW(AggiungiBarraEquivalente(1, 2, 3, b), vantor::ERangeError);
}

TEST(DatiRegionali, ControlloInput)
{
    TDatiSierc s;
    s.NumCombNoSism = s.NumCombSismX = s.NumCombSismY = 1;
    std::vector<std::string> lista;
    bool errore = false;
    // Without InputEseguito this message stands alone, though the element lists are empty too.
    s.ControllaInput(4, false, true, lista, errore);
    ASSERT_EQ(lista.size(), 1u);
    EXPECT_EQ(lista[0], "- Input incompleto o non eseguito");
    EXPECT_TRUE(errore);
    s.InputEseguito = true;
    s.VetCampate.push_back({1, TDatiSierc_TipoElem_CopTraEstY});
    s.NumPianiInt = 1;
    // The list still has one entry after this second call, so each call replaces the earlier
    // messages. A missing typical-floor beam is reported without raising the error flag, which
    // goes back to false.
    s.ControllaInput(4, false, true, lista, errore);
    ASSERT_EQ(lista.size(), 1u);
    EXPECT_EQ(lista[0], "- Si deve selezionare almeno una trave del piano tipo");
    EXPECT_FALSE(errore);
    s.ControllaInput(3, true, false, lista, errore);
    ASSERT_EQ(lista.size(), 1u);
    EXPECT_EQ(lista[0], "- Non è possibile esportare i dati della regolarità. Procedere manualmente");
}

TEST(DatiRegionali, FileEVersioni)
{
    const auto dir = std::filesystem::path(MOVRA_TEST_TMP) / "checkdata" / "DatiRegionali";
    // Files left by an earlier run are removed first, so the reads and sizes below concern this
    // run's files.
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    TDatiSierc s;
    s.InputEseguito = true;
    s.NumCombSismY = 4;
    s.VetColonne = {{3, TDatiSierc_TipoElem_PilAng}, {8, TDatiSierc_TipoElem_PilCen}};
    s.VetPareti = {{1, TDatiSierc_TipoElem_Parete}};
    s.Scrive(dir / "a.DatiSierc");
    // The fixed part is 4 bytes of version, 17 of fields and three 4-byte counts, 33 in all. Three
    // elements of 5 bytes each, two columns and a wall, add 15.
    EXPECT_EQ(std::filesystem::file_size(dir / "a.DatiSierc"), 33u + 15);
    TDatiSierc l;
    l.Legge(dir / "a.DatiSierc");
    EXPECT_EQ(l.VetColonne, s.VetColonne);
    EXPECT_EQ(l.VetPareti, s.VetPareti);
    EXPECT_EQ(l.NumCombSismY, 4);
    // Version 1 or a missing file: a cleared record.
    vantor::TFlussoMemoria v1;
    v1.ScriviInteger(1);
    v1.ScriviZeri(40);
    v1.SalvaSuFile(dir / "b.DatiSierc");
    // The record still holds the columns read from the first file, so an empty list shows that
    // they were cleared. Versione becomes 2, not the 1 found in the file.
    l.Legge(dir / "b.DatiSierc");
    EXPECT_FALSE(l.InputEseguito);
    EXPECT_TRUE(l.VetColonne.empty());
    EXPECT_EQ(l.Versione, 2);
    // A count beyond the file is refused and the record kept.
    vantor::TFlussoMemoria danno;
    danno.ScriviInteger(2);
    danno.ScriviZeri(17);
    // The first element count sits at byte 21 and is the last thing in the file, so its 1000
    // elements cannot be there.
    danno.ScriviInteger(1000);
    danno.SalvaSuFile(dir / "c.DatiSierc");
    // Gives the record known contents before the failing read, to show that they survive the
    // exception.
    l = s;
    EXPECT_THROW(l.Legge(dir / "c.DatiSierc"), vantor::EFileDanneggiato);
    EXPECT_EQ(l.VetColonne, s.VetColonne);

    TDatiDorarCA d;
    vantor::TFlussoMemoria d1;
    d1.ScriviInteger(1);
    d1.ScriviZeri(9);
    d1.SalvaSuFile(dir / "d.DatiDorarCA");
    // A value set beforehand shows that reading a version 1 file overwrites it with 0. Unlike the
    // other record, this one keeps 1 as its version after the read.
    d.NumTelaio1 = 5;
    d.Legge(dir / "d.DatiDorarCA");
    EXPECT_EQ(d.Versione, 1);
    EXPECT_EQ(d.NumTelaio1, 0);
    d.NumTelaio2 = 3;
    // Writing stores version 2 even though the record was read as version 1, and NumTelaio2
    // survives the round trip.
    d.Scrive(dir / "d.DatiDorarCA");
    TDatiDorarCA d2;
    d2.Legge(dir / "d.DatiDorarCA");
    EXPECT_EQ(d2.Versione, 2);
    EXPECT_EQ(d2.NumTelaio2, 3);
}
