#include <cstring>

#include "CartellaLavoro.h"
#include "Valore.h"

using namespace checkdata;

namespace {
std::unique_ptr<TColonna> Colonna(uint8_t mater, int nAste)
{
    auto c = std::make_unique<TColonna>();
    c->Filo = 7;
    c->Piano = 2;
    c->Tipologia = 300;
    c->Pp = {1, 2, 3};
    c->Aste.SettaLen(nAste);
    c->EsitoVerificaNodo = EV_OK;
    c->VerSle.Rt = true;
    c->Mater = mater;
    return c;
}
std::unique_ptr<TParete> Parete(uint8_t mater)
{
    auto p = std::make_unique<TParete>();
    p->Piano = 1;
    p->Luce = 300;
    p->Elem.SettaLen(2);
    p->VetHpia.Set<int16_t>(100, 3);
    p->Mater = mater;
    return p;
}
} // namespace

using RecordColonne = CartellaLavoro;
using RecordPareti = CartellaLavoro;

TEST_F(RecordColonne, DimensioniSuDisco)
{
    struct {
        const char* nome;
        uint8_t mater;
        int aste;
        bool comp, isolatore;
        int64_t byte;
    } casi[] = {
        {"calcestruzzo, un'asta", MatCA, 1, false, false, 346 + 43 + 1 + 17203},
        {"calcestruzzo, nessuna asta", MatCA, 0, false, false, 346 + 4 + 17204},
        {"composta", MatCA, 0, true, false, 346 + 4 + 211891},
        {"isolatore", MatAcciaio, 0, false, true, 346 + 4 + 192},
        {"acciaio mai verificato", MatAcciaio, 0, false, false, 346 + 4 + 1 + 27},
        {"legno", MatLegno, 0, false, false, 346 + 4 + 27},
        {"muratura", MatMuratura, 0, false, false, 346 + 4 + 1},
    };
    int i = 0;
    int64_t inizio = 80008;
    for (const auto& c : casi) {
        auto col = Colonna(c.mater, c.aste);
        col->Mat_CA.SezComp = c.comp;
        col->Mat_ME.Isolatore = c.isolatore;
        col->FileWrite(i++);
        EXPECT_EQ(Dim(".Colonne") - inizio, c.byte) << c.nome;
        inizio = Dim(".Colonne");
    }
}

TEST_F(RecordColonne, AndataERitorno)
{
    auto c = Colonna(MatCA, 1);
    c->Mat_CA.Taglio(2).SetB(TColonnaTaglioSLU::EsitoVerificaTaglio, 4);
    c->Mat_CA.Dati.Set<int32_t>(TColonna_Mat_CA::Id_Cons, 77);
    c->FileWrite(0);
    auto iso = Colonna(MatAcciaio, 0);
    iso->Mat_ME.Isolatore = true;
    iso->Mat_ME.InIso.ni = 5;
    iso->Mat_ME.OutIso.CodeInst = 1;
    iso->FileWrite(1);
    auto m = Colonna(MatMuratura, 0);
    m->Mat_Mur.Eseguita = true;
    m->FileWrite(2);

    auto l = std::make_unique<TColonna>();
    l->FileRead(0);
    EXPECT_EQ(l->Tipologia, 300);
    EXPECT_EQ(l->Pp, c->Pp);
    EXPECT_EQ(l->EsitoVerificaNodo, EV_OK);
    EXPECT_EQ(l->Mat_CA.Taglio(2).B(TColonnaTaglioSLU::EsitoVerificaTaglio), 4);
    EXPECT_EQ(l->Mat_CA.Dati.Get<int32_t>(TColonna_Mat_CA::Id_Cons), 77);
    l->FileRead(1);
    EXPECT_TRUE(l->Mat_ME.Isolatore);
    EXPECT_EQ(Val(l->Mat_ME.InIso.ni), 5);
    EXPECT_FALSE(l->EsitoVerifiche(false, false));
    l->FileRead(2);
    EXPECT_TRUE(l->Mat_Mur.Eseguita);

    // A plain column rewritten as composite would grow: refused.
    c->Mat_CA.SezComp = true;
    EXPECT_THROW(c->FileWrite(0), vantor::EMovra);
}

TEST_F(RecordColonne, FileDelleColonneModificate)
{
    TColonna::FileApri(true);
    for (int i = 0; i < 3; ++i) {
        auto c = Colonna(MatCA, i);
        c->Filo = 10 + i;
        c->FileWrite(i);
    }
    TColonna::FileApriMod(true);
    EXPECT_EQ(Slot(".ColonneMod", 0), 3);
    for (int k = 1; k <= 3; ++k)
        EXPECT_EQ(Slot(".ColonneMod", k), Slot(".Colonne", k));
    // Not yet copied: reads as absent.
    auto l = std::make_unique<TColonna>();
    l->Filo = -1;
    l->FileReadMod(2);
    EXPECT_EQ(l->Filo, -1);
    // The editor copies record 2 and changes it.
    l->FileRead(2);
    l->Mat_CA.Dati.Set<uint8_t>(100, 9);
    l->FileWriteMod(2);
    TColonna::FileChiudiMod();
    TColonna::FileChiudi();
    EXPECT_EQ(Dim(".ColonneMod"), Dim(".Colonne"));
    auto m = std::make_unique<TColonna>();
    m->FileReadMod(2);
    EXPECT_EQ(m->Filo, 12);
    EXPECT_EQ(m->Mat_CA.Dati.Get<uint8_t>(100), 9);
    // The copy needs ".Colonne" open.
    EXPECT_THROW(TColonna::FileApriMod(true), vantor::EMovra);
}

TEST_F(RecordColonne, MomentiResistenti)
{
    auto c = Colonna(MatCA, 0);
    auto p = c->Mat_CA.PreFle(0);
    p.Set<float>(TColonnaPreFleSLU::ValResSezTrave + 280 + 16, 5.0f);
    p.Set<float>(TColonnaPreFleSLU::ValResSezTrave + 280 + 20, 6.0f);
    p.Set<float>(TColonnaPreFleSLU::ValResSezTrave + 24, 0.8f);
    p.Set<float>(TColonnaPreFleSLU::MomResEstr + 16, 1.0f);
    p.Set<float>(TColonnaPreFleSLU::MomResEstr + 20, -1.0f);
    auto t = c->Mat_CA.Taglio(0);
    t.SetB(TColonnaTaglioSLU::StaffeNumBlocchi, 2);
    t.Set<float>(TColonnaTaglioSLU::StaffeSez + 212 + 28, 100.0f);
    t.Set<float>(TColonnaTaglioSLU::StaffeSez + 212 + 24, 50.0f);
    double a, b, cc, d, tx, ty;
    c->LeggeMomentiResistenti(false, false, false, a, b, cc, d, tx, ty);
    EXPECT_EQ(a, 5.0);
    EXPECT_EQ(b, 6.0);
    EXPECT_EQ(cc, 5.0);
    EXPECT_EQ(tx, 10.0);
    EXPECT_EQ(ty, 5.0);
    c->LeggeMomentiResistenti(true, false, false, a, b, cc, d, tx, ty);
    EXPECT_EQ(a, 1.0);
    EXPECT_EQ(cc, -1.0);
    c->LeggeMomentiResistenti(false, true, true, a, b, cc, d, tx, ty);
    EXPECT_FLOAT_EQ(a, 0.8f);
    EXPECT_EQ(b, 0.0);
    EXPECT_EQ(tx, 0.0);
    t.SetB(TColonnaTaglioSLU::StaffeNumBlocchi, 4);
    EXPECT_THROW(c->LeggeMomentiResistenti(false, false, true, a, b, cc, d, tx, ty), vantor::ERangeError);
    auto m = Colonna(MatMuratura, 0);
    a = b = cc = d = tx = ty = 3;
    m->LeggeMomentiResistenti(false, false, true, a, b, cc, d, tx, ty);
    EXPECT_EQ(a + b + cc + d + tx + ty, 18);
}

TEST_F(RecordColonne, AzzeramentoIsolatoreESle)
{
    auto c = Colonna(MatAcciaio, 0);
    c->Mat_ME.Isolatore = true;
    c->Mat_ME.InIso.Bx = 4;
    c->AzzeraRisultatiVerifiche();
    EXPECT_EQ(Val(c->Mat_ME.InIso.Bx), 0);
    auto k = Colonna(MatCA, 0);
    k->AzzeraRisultatiVerifiche();
    const auto sle = k->Mat_CA.SleB();
    EXPECT_EQ(sle.Get<float>(TColonnaSLE::Fessurazioni + 85 + 1 + 28 * 2 + 20), std::numeric_limits<float>::max());
    EXPECT_TRUE(sle.EsitoVerifiche());
}

TEST_F(RecordPareti, RisultatiNelFileCompagno)
{
    auto p = Parete(MatCA);
    p->FileWrite(0);
    EXPECT_EQ(p->PosRisVer, 0);
    EXPECT_EQ(Dim(".Pareti_RisVer"), 0);

    // A checked regular wall: 33,895 bytes of results (the 164-byte bar
    // group, the 8-byte mark of the blocks that keep the strains, three
    // blocks of 1 + 10 x 1,124 bytes); a rewrite takes its own block's
    // place, the file does not grow.
    p->EsitoVerifica = EV_OK;
    p->Re_Slu.Set<uint8_t>(1, 1);
    p->Arm_Legature.Diametro = 8;
    p->FileWrite(0);
    EXPECT_EQ(p->PosRisVer, 0);
    EXPECT_EQ(Dim(".Pareti_RisVer"), 33895);
    p->FileWrite(0);
    EXPECT_EQ(p->PosRisVer, 0);
    EXPECT_EQ(Dim(".Pareti_RisVer"), 33895);
    auto l = std::make_unique<TParete>();
    l->FileRead(0);
    EXPECT_EQ(l->PosRisVer, 0);
    EXPECT_EQ(l->Re_Slu, p->Re_Slu);
    EXPECT_EQ(l->Arm_Legature.Diametro, 8);
    EXPECT_EQ(l->VetHpia, p->VetHpia);
    EXPECT_EQ(l->Elem, p->Elem);
}

TEST_F(RecordPareti, ProceduraNuovaEMuratura)
{
    TParete::FileApri(true);
    auto p = Parete(MatCA);
    p->NewVer = true;
    p->PresTravAcc = 2;
    p->vIndTravAcc[2] = 44;
    p->EsitoVerifica = EV_KO;
    p->New_Slu.Eseguita = true;
    p->New_Slu.DatiVer.DOP.resize(3);
    p->New_Slu.DatiVer.DOP[1].Set<uint8_t>(TDatiOut_Elem::EsitoV, 0x81);
    p->FileWrite(0);
    // The three blocks, then the mark and the bar group (8 + 164 bytes).
    EXPECT_EQ(Dim(".Pareti_RisVer"), 3204 + 2 * 36 + 172);
    auto l = std::make_unique<TParete>();
    l->FileRead(0);
    EXPECT_EQ(l->vIndTravAcc[2], 44);
    ASSERT_EQ(l->New_Slu.DatiVer.DOP.size(), 3u);
    EXPECT_TRUE(l->New_Slu.EsitoVerifiche(1));
    EXPECT_FALSE(l->New_Slu.EsitoVerifiche(0));
    EXPECT_THROW(l->New_Slu.EsitoVerifiche(3), vantor::ERangeError);

    // Ordinary masonry under norm code 4: Luci, kind and norm only.
    auto m = Parete(MatMuratura);
    m->EsitoVerifica = EV_OK;
    m->TipoMuratura = TMuratura_Norm;
    m->Normativa = vantor::TNormativa::Norm4;
    const int64_t prima = Dim(".Pareti_RisVer");
    m->FileWrite(1);
    EXPECT_EQ(Dim(".Pareti_RisVer"), prima);
    // Too many coupling beams are refused.
    p->PresTravAcc = 101;
    EXPECT_THROW(p->FileWrite(2), vantor::ERangeError);
    TParete::FileChiudi();
}

TEST_F(RecordPareti, MuraturaNonLineareRiletta)
{
    auto m = Parete(MatMuratura);
    m->EsitoVerifica = EV_OK;
    m->TipoMuratura = TMuratura_NL;
    m->Normativa_NL = vantor::TNormativa::DM2018;
    m->VerMurNLDM08.Set<uint8_t>(3, 7);
    m->VerMurNLDM08_NumFess = 4;
    m->VerMurNLDM08_fess.Set<uint8_t>(1559, 9);
    m->FileWrite(0);
    auto l = std::make_unique<TParete>();
    l->FileRead(0);
    EXPECT_EQ(l->VerMurNLDM08, m->VerMurNLDM08);
    EXPECT_EQ(l->VerMurNLDM08_NumFess, 4);
    EXPECT_EQ(l->VerMurNLDM08_fess, m->VerMurNLDM08_fess);
}

TEST_F(RecordPareti, RisultatiOltreLaFineRifiutati)
{
    auto p = Parete(MatCA);
    p->EsitoVerifica = EV_OK;
    p->FormaGenerica = true;
    p->FileWrite(0);
    std::filesystem::resize_file(File(".Pareti_RisVer"), 100);
    auto l = std::make_unique<TParete>();
    l->Piano = 42;
    EXPECT_THROW(l->FileRead(0), vantor::EFileDanneggiato);
    EXPECT_EQ(l->Piano, 42);
}

TEST_F(CartellaLavoro, AltreDimensioniSuDisco)
{
    TTravata t;
    t.Campate.resize(3);
    t.Appoggi.resize(4);
    t.Appoggi[3].FilFis = 5;
    t.Campate[0].MaterTrav = u'C';
    t.FileWrite(0);
    EXPECT_EQ(Dim(".Travate") - 80008, 248);
    TTravata l;
    l.FileRead(0);
    EXPECT_EQ(l.Appoggi[3].FilFis, 5);
    EXPECT_EQ(l.Campate[0].MaterTrav, u'C');
    EXPECT_FALSE(TravataConTbs(l));

    TTabPil tp;
    tp.FileWrite(0);
    EXPECT_EQ(Dim(".TabPil") - 80008, 12);

    TDatiSierc s;
    s.Scrive();
    EXPECT_EQ(Dim(".DatiSierc"), 33);
    TDatiDorarCA d;
    d.Scrive();
    EXPECT_EQ(Dim(".DatiDorarCA"), 13);
    EXPECT_EQ(d.Versione, 2);
}

TEST_F(RecordColonne, CopiaInOrdineInversoConRisultatiAcciaio)
{
    TColonna::FileApri(true);
    for (int i = 0; i < 2; ++i) {
        auto c = Colonna(MatAcciaio, 0);
        c->Filo = 20 + i;
        auto& b = c->Mat_ME.Blocchi.Slu;
        b.Eseguita = true;
        b.Geom.Sez.resize(1);
        b.Az.StatiSez.resize(1);
        b.Output.SetNumVerificheFallite(i);
        c->FileWrite(i);
    }
    TColonna::FileApriMod(true);
    for (int i : {1, 0}) {
        auto c = std::make_unique<TColonna>();
        c->FileRead(i);
        c->FileWriteMod(i);
    }
    TColonna::FileChiudiMod();
    EXPECT_EQ(Dim(".ColonneMod"), Dim(".Colonne"));
    TColonna::FileChiudi();
    for (int i : {0, 1}) {
        auto l = std::make_unique<TColonna>();
        l->FileReadMod(i);
        EXPECT_EQ(l->Filo, 20 + i);
        EXPECT_EQ(l->Mat_ME.Blocchi.Slu.Output.NumVerificheFallite(), i);
        EXPECT_EQ(l->EsitoVerifiche(false, false), i == 0);
    }
}

TEST_F(RecordPareti, SenzaBloccoDiRisultatiInFondoAlFile)
{
    // A timber wall keeps its panel block in the record: nothing follows in
    // the results file, and written alone it reads back whole.
    TParete::FileApri(true);
    auto x = Parete(MatLegno);
    x->EsitoVerifica = EV_KO;
    x->Xlam.RV_StabY.effettuata = true;
    x->Xlam.RV_StabY.coefficiente_globale = 1.37f;
    x->Xlam.RV_StabY.id_nodo = 12;
    x->FileWrite(0);
    EXPECT_EQ(Dim(".Pareti_RisVer"), 0);
    auto l = std::make_unique<TParete>();
    l->FileRead(0);
    EXPECT_EQ(std::memcmp(&l->Xlam, &x->Xlam, sizeof(TXlam)), 0);
    EXPECT_EQ(l->EsitoVerifica, EV_KO);
    // Ordinary masonry under norm code 4 has no block either: last in the
    // file it reads back too.
    auto m = Parete(MatMuratura);
    m->EsitoVerifica = EV_OK;
    m->TipoMuratura = TMuratura_Norm;
    m->Normativa = vantor::TNormativa::Norm4;
    m->FileWrite(1);
    l->FileRead(1);
    EXPECT_EQ(l->Mater, MatMuratura);
    EXPECT_EQ(l->EsitoVerifica, EV_OK);
    TParete::FileChiudi();
}
