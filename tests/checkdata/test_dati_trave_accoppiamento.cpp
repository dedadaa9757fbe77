// Coupling-beam design input from a span, user-action codes of the floor
// module, and the title-block texts of the materials.
#include <gtest/gtest.h>

#include <memory>

#include "checkdata/UDatiTraveAccoppiamento.h"
#include "checkdata/UPreferenzeVerifiche.h"
#include "checkdata/UStruttureDatiVerifiche.h"
#include "platform/nubrel/Inputmovra.h"
#include "platform/vantor/Errori.h"

using namespace checkdata;

namespace {

std::unique_ptr<nubrel::TInputMovra> Modello()
{
    auto m = std::make_unique<nubrel::TInputMovra>();
    auto& d = m->DatiGenModello.StrutturaDatiGenerali;
    d.Codici.Normativa = vantor::TNormativa::DM2018;
    d.Piani[1].Nome = "Primo";
    d.Azioni.NumAzioniUtente = 3;
    d.Azioni.Tipi[1] = 3, d.Azioni.DurataLegno[1] = 2;
    d.Azioni.Tipi[2] = 6, d.Azioni.DurataLegno[2] = 5;
    m->EditorMateriali.Cls(1) = vantor2::MaterClsDaClasse(25, 30);
    m->EditorMateriali.Cls(2).Nome = "Cls esistente";
    m->EditorMateriali.Cls(2).fck = 250;
    m->EditorMateriali.AcciaioArm(1).Nome = "B450C";
    m->EditorMateriali.AcciaioArm(1).fyk = 4500;
    m->EditorMateriali.AcciaioArm(2).Nome = "Acciaio lisci";
    m->EditorMateriali.AcciaioArm(2).fyk = 2200;
    auto& s275 = m->EditorMateriali.Generico(vantor2::TTipoMateriale::AcciaioCarpenteria, 1);
    s275.Nome = "S275";
    s275.fk = 2750, s275.fk2 = 4300;
    // GL24h of EN 14080: fm,k 24 N/mm², E0,mean 11500 N/mm².
    auto& gl = m->EditorMateriali.Generico(vantor2::TTipoMateriale::Legno, 1);
    gl.Nome = "GL24h";
    gl.fk = 240, gl.E = 115000;
    vantor2::TSezione s;
    s.Forma = 'R';
    s.D[1] = 30;
    s.D[6] = 12.5f;
    s.NumMateriale = 1;
    m->EditorTipologie.Aggiungi(s);
    return m;
}

} // namespace

TEST(TraveAccoppiamento, DatiDallaCampata)
{
    const auto m = Modello();
    auto pref = std::make_unique<TPreferenzeVerifiche>();
    pref->Piano[1].b[0] = 7;
    pref->Piano[1].b[1] = 8;
    pref->Piano[1].b[4] = 1;
    pref->Piano[1].b[9] = 2;
    TCampata c;
    c.Piano = 1;
    c.Tipologia = 1;
    c.Luce = 200;
    c.ConIn = 30;
    c.ConFi = 40;
    c.Ni = 11;
    c.Nf = 12;
    c.Pi.Z = 320;
    const auto t = c.Mat_CA.TraAccB();
    t.SetB(TCampata_Mat_CA_Nor_TraAcc::UltimoPiano, 3);
    t.Set<float>(TCampata_Mat_CA_Nor_TraAcc::LungParSx, 150.0f);
    t.Set<float>(TCampata_Mat_CA_Nor_TraAcc::LungParDx, 180.0f);
    t.Set<int32_t>(TCampata_Mat_CA_Nor_TraAcc::VerDatiOut + 40, 41);
    t.SetB(TCampata_Mat_CA_Nor_TraAcc::VerDatiOut + 53, 5);
    t.Set<int32_t>(TCampata_Mat_CA_Nor_TraAcc::VerDatiOut + 28, -28);
    const auto pf = c.Mat_CA.PreFle(0);
    pf.Set<float>(TCampataPreFleSLU::SezCLS + 44, 2.5f);
    pf.SetB(TCampataPreFleSLU::SezioniEx + 21, 4);
    pf.SetB(TCampataPreFleSLU::SezioniEx + 60, 9);

    TDatiTraveAccoppiamento d;
    PreparaDatiCampataPerArmature(*m, *pref, c, false, d);
    EXPECT_EQ(d.UltimoPiano, 3);
    EXPECT_EQ(d.LungParSx, 150);
    EXPECT_EQ(d.LungParDx, 180);
    EXPECT_EQ(d.ValoreSezione1, 30);
    EXPECT_EQ(d.ValoreSezione2, 12.5f);
    EXPECT_EQ(d.LuceNetta, 165); // 200 - 15 - 20
    EXPECT_EQ(d.ValoreForma, 2.5f);
    EXPECT_EQ(d.DisposizioneBarre, (std::array<uint8_t, 5>{0, 0, 4, 0, 9}));
    EXPECT_EQ(d.AcciaioLongitudinale.Nome, "B450C");
    EXPECT_EQ(d.AcciaioTrasversale.Nome, "Acciaio lisci");
    EXPECT_EQ(d.Calcestruzzo.Nome, "C25/30");
    EXPECT_EQ(d.Ni, 11);
    EXPECT_EQ(d.QuotaIniziale, 320);
    EXPECT_EQ(d.Normativa, vantor::TNormativa::DM2018);
    EXPECT_EQ(d.OpzionePiano1, 7);
    EXPECT_EQ(d.OpzionePiano2, 8);
    EXPECT_EQ(d.Verifica.Valore40, 41);
    EXPECT_EQ(d.Verifica.Byte52[1], 5);
    EXPECT_EQ(d.Verifica.Valori48_28_32[1], -28);
    EXPECT_EQ(d.NomePiano, "Primo");
    PreparaDatiCampataPerArmature(*m, *pref, c, true, d);
    EXPECT_EQ(d.LuceNetta, 200);
    pref->Piano[1].b[9] = 0;
    EXPECT_THROW(PreparaDatiCampataPerArmature(*m, *pref, c, true, d), vantor::ERangeError);
}

TEST(TraveAccoppiamento, AzioniUtente)
{
    const auto m = Modello();
    const int f = m->DatiGenModello.GetNumAzioniFisse(0);
    EXPECT_EQ(ConvertiTipoAzioneUtente(f + 1, *m), 1);
    EXPECT_EQ(ConvertiTipoAzioneUtente(f + 2, *m), 14); // category 6
    EXPECT_EQ(ConvertiTipoAzioneUtente(f + 3, *m), 14); // category 0
    EXPECT_EQ(Converti_TDurataAzioneUtente_In_TIMB_DutataAz(f + 1, *m), 2);
    try {
        Converti_TDurataAzioneUtente_In_TIMB_DutataAz(f + 2, *m);
        FAIL();
    } catch (const vantor::EMovra& e) {
        EXPECT_NE(std::string(e.what()).find("Routine Converti_TDurataAzioneUtente_In_TIMB_DutataAz: caso non previsto"),
                  std::string::npos);
    }
    EXPECT_THROW(ConvertiTipoAzioneUtente(f, *m), vantor::ERangeError);
}

TEST(TraveAccoppiamento, DescrizioniMateriali)
{
    auto m = Modello();
    std::string t;
    DescrizioneCalcestruzzo(*m, 1, t);
    EXPECT_EQ(t, "C25/30");
    DescrizioneCalcestruzzo(*m, 2, t);
    EXPECT_EQ(t, "Rck Utente fck    250 [daN/cmq]");
    DescrizioneAcciaioArmatura(*m, 1, t);
    EXPECT_EQ(t, "B450C");
    DescrizioneAcciaioArmatura(*m, 2, t);
    EXPECT_EQ(t, "Acciaio lisci  fyk   2200 [daN/cmq]");
    DescrizioneAcciaioCarpenteria(*m, 1, t);
    EXPECT_EQ(t, "UNI EN 10025-2 S275");
    DescrizioneLegno(*m, 1, t);
    EXPECT_EQ(t, "UNI EN 14080 - Lamellare incollato GL24h");
    m->DatiGenModello.StrutturaDatiGenerali.Codici.Normativa = vantor::TNormativa::Norm2;
    DescrizioneLegno(*m, 1, t);
    EXPECT_EQ(t, "");
    EXPECT_THROW(DescrizioneCalcestruzzo(*m, 11, t), vantor::ERangeError);
}
