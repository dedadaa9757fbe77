// A concrete wall of the newer kind keeps its bars and pier lengths in the
// wall record file; records written before they were kept still read.
#include "CartellaLavoro.h"

using namespace checkdata;

namespace {
std::unique_ptr<TParete> PareteNuovaRecord()
{
    auto p = std::make_unique<TParete>();
    p->Piano = 2;
    p->Luce = 300;
    p->Spess = 25;
    p->Elem.SettaLen(3);
    p->Mater = MatCA;
    p->NewVer = true;
    p->Sismica = true;
    p->EsitoVerifica = EV_OK;
    p->NumPezzi = 2;
    p->New_Slu.Eseguita = true;
    p->New_Slu.DatiVer.DOP.resize(4);
    p->New_Slu.DatiVer.DOP[3].Set<uint8_t>(TDatiOut_Elem::EsitoV, 1);
    p->New_Slu.DatiVer.EsitoGen = true;
    p->New_Slu.Eseguita_Inst = true;
    TPareteNew_DatiVer_Inst inst;
    inst.coeffSicOut = 1.25f;
    inst.lamdaOut = 3.5f;
    inst.lamdaResOut = 0.75f;
    inst.N_Out = -120000.0f;
    inst.M_Inf_Out = 2.5e6f;
    inst.M_Sup_Out = -1.5e6f;
    inst.CodeError = 7;
    inst.EsitoOut = true;
    p->New_Slu.DatiVer_Inst = inst;
    p->NumFori_M2 = 1;
    p->Luci_M2.Set<float>(0, 120.0f);
    p->Luci_M2.Set<float>(4, 95.5f);
    p->Posizioni_M2.Set<float>(4, 204.5f);
    p->PosizioniFori.Set<float>(0, 120.0f);
    p->ZonaConf = true;
    p->Arm_Vert.DiametroProgetto = 14;
    p->Arm_Vert.Interax = 15;
    p->Arm_Orizz.DiametroProgetto = 10;
    p->Arm_Orizz.Interax = 20;
    p->Arm_Legature.Diametro = 8;
    return p;
}

// The result bytes of a newer-kind wall without the bar group: the three
// blocks, each its flag, count, entries, outcome, run flag and 29 bytes.
int64_t BlocchiNuovi(const TParete& p)
{
    int64_t n = 0;
    for (const auto* b : {&p.New_Slu, &p.New_Slc, &p.New_Sld})
        n += 1 + 4 + 1056 * static_cast<int64_t>(b->DatiVer.DOP.size()) + 1 + 1 + 29;
    return n;
}

void AttesiGruppo(const TParete& l, const TParete& p)
{
    EXPECT_EQ(l.NumFori_M2, p.NumFori_M2);
    EXPECT_EQ(l.Luci_M2, p.Luci_M2);
    EXPECT_EQ(l.Posizioni_M2, p.Posizioni_M2);
    EXPECT_EQ(l.PosizioniFori, p.PosizioniFori);
    EXPECT_EQ(l.ZonaConf, p.ZonaConf);
    EXPECT_EQ(l.Arm_Vert.DiametroProgetto, p.Arm_Vert.DiametroProgetto);
    EXPECT_EQ(l.Arm_Vert.Interax, p.Arm_Vert.Interax);
    EXPECT_EQ(l.Arm_Orizz.DiametroProgetto, p.Arm_Orizz.DiametroProgetto);
    EXPECT_EQ(l.Arm_Orizz.Interax, p.Arm_Orizz.Interax);
    EXPECT_EQ(l.Arm_Legature.Diametro, p.Arm_Legature.Diametro);
}
} // namespace

using RecordPareteNuova = CartellaLavoro;

TEST_F(RecordPareteNuova, BarreELunghezzeRilette)
{
    auto p = PareteNuovaRecord();
    p->FileWrite(0);
    // The blocks, the 8-byte mark and the 164-byte group.
    EXPECT_EQ(Dim(".Pareti_RisVer"), BlocchiNuovi(*p) + 8 + 164);
    auto l = std::make_unique<TParete>();
    l->FileRead(0);
    AttesiGruppo(*l, *p);
    EXPECT_EQ(l->Luci_M2.Get<float>(4), 95.5f);
    EXPECT_EQ(l->Arm_Orizz.DiametroProgetto, 10);
    ASSERT_EQ(l->New_Slu.DatiVer.DOP.size(), 4u);
    EXPECT_EQ(l->New_Slu.DatiVer.DOP[3], p->New_Slu.DatiVer.DOP[3]);
    EXPECT_TRUE(l->New_Slu.DatiVer.EsitoGen);
    // The instability part, field by field in its 29 stored bytes.
    EXPECT_TRUE(l->New_Slu.Eseguita_Inst);
    const TPareteNew_DatiVer_Inst li = l->New_Slu.DatiVer_Inst;
    EXPECT_EQ(li.coeffSicOut, 1.25f);
    EXPECT_EQ(li.lamdaOut, 3.5f);
    EXPECT_EQ(li.lamdaResOut, 0.75f);
    EXPECT_EQ(li.N_Out, -120000.0f);
    EXPECT_EQ(li.M_Inf_Out, 2.5e6f);
    EXPECT_EQ(li.M_Sup_Out, -1.5e6f);
    EXPECT_EQ(li.CodeError, 7);
    EXPECT_TRUE(li.EsitoOut);
    EXPECT_FALSE(l->New_Slc.Eseguita_Inst);

    // A rewrite of the same length takes the block's place; the record
    // reads the latest.
    p->Arm_Orizz.DiametroProgetto = 12;
    p->FileWrite(0);
    l->FileRead(0);
    EXPECT_EQ(l->Arm_Orizz.DiametroProgetto, 12);
    EXPECT_EQ(l->PosRisVer, 0);
    EXPECT_EQ(Dim(".Pareti_RisVer"), BlocchiNuovi(*p) + 8 + 164);
}

// Records written before the group was kept: one followed by another wall's
// results, one at the end of the file. They read with no bars and no pieces
// (not those of the record read before, nor another wall's bytes), and the
// wall after them reads whole.
TEST_F(RecordPareteNuova, RecordSenzaGruppoAncoraLeggibili)
{
    auto a = PareteNuovaRecord();
    a->FileWrite(0);
    TParete::FileChiudi();
    const int64_t fineA = BlocchiNuovi(*a);
    std::filesystem::resize_file(File(".Pareti_RisVer"), static_cast<uintmax_t>(fineA));

    // A regular wall after it, whose results start with its own flag.
    auto b = std::make_unique<TParete>();
    b->Piano = 1;
    b->Mater = MatCA;
    b->EsitoVerifica = EV_KO;
    b->ColonnaRegolare = true;
    b->Arm_Orizz.DiametroProgetto = 8;
    b->Arm_Orizz.Interax = 25;
    b->Luci_M2.Set<float>(0, 410.0f);
    b->Re_Slu.Set<uint8_t>(0, 1);
    b->Re_Slu.Set<uint8_t>(TPareteReg::OffSez(1), 1);
    b->FileWrite(1);
    EXPECT_EQ(b->PosRisVer, fineA);

    auto l = PareteNuovaRecord(); // holds bars that must not survive the read
    l->FileRead(0);
    EXPECT_EQ(l->Arm_Orizz.DiametroProgetto, 0);
    EXPECT_EQ(l->Arm_Orizz.Interax, 0.0f);
    EXPECT_EQ(l->Arm_Vert.DiametroProgetto, 0);
    EXPECT_EQ(l->Luci_M2.Get<float>(0), 0.0f);
    EXPECT_EQ(l->NumFori_M2, 0);
    EXPECT_FALSE(l->ZonaConf);
    ASSERT_EQ(l->New_Slu.DatiVer.DOP.size(), 4u);
    EXPECT_TRUE(l->New_Slu.EsitoVerifiche(3));

    auto lb = std::make_unique<TParete>();
    lb->FileRead(1);
    EXPECT_TRUE(lb->ColonnaRegolare);
    EXPECT_EQ(lb->Arm_Orizz.DiametroProgetto, 8);
    EXPECT_EQ(lb->Luci_M2.Get<float>(0), 410.0f);
    EXPECT_EQ(lb->Re_Slu, b->Re_Slu);

    // The old record alone, its block the last bytes of the file.
    TParete::FileChiudi();
    std::filesystem::resize_file(File(".Pareti_RisVer"), static_cast<uintmax_t>(fineA));
    auto l2 = PareteNuovaRecord();
    l2->FileRead(0);
    EXPECT_EQ(l2->Arm_Orizz.DiametroProgetto, 0);
    EXPECT_EQ(l2->New_Slu.DatiVer.DOP.size(), 4u);
}

// A record of the older layout rewritten: its block (no group) followed by
// another wall's cannot take the longer one, which goes to the end; the
// wall after it still reads whole, and a rewrite of that wall of the same
// length stays in its place.
TEST_F(RecordPareteNuova, RiscritturaDiUnRecordSenzaGruppo)
{
    auto a = PareteNuovaRecord();
    a->FileWrite(0);
    TParete::FileChiudi();
    const int64_t fineA = BlocchiNuovi(*a);
    std::filesystem::resize_file(File(".Pareti_RisVer"), static_cast<uintmax_t>(fineA));
    auto b = std::make_unique<TParete>();
    b->Piano = 1;
    b->Mater = MatCA;
    b->EsitoVerifica = EV_KO;
    b->ColonnaRegolare = true;
    b->Re_Slu.Set<uint8_t>(0, 1);
    b->FileWrite(1);
    ASSERT_EQ(b->PosRisVer, fineA);
    const int64_t fineB = Dim(".Pareti_RisVer");

    a->FileWrite(0);
    EXPECT_EQ(a->PosRisVer, fineB);
    EXPECT_EQ(Dim(".Pareti_RisVer"), fineB + fineA + 8 + 164);
    auto l = std::make_unique<TParete>();
    l->FileRead(0);
    AttesiGruppo(*l, *a);
    auto lb = std::make_unique<TParete>();
    lb->FileRead(1);
    EXPECT_TRUE(lb->ColonnaRegolare);
    EXPECT_EQ(lb->Re_Slu, b->Re_Slu);

    b->Re_Slu.Set<uint8_t>(0, 0);
    b->FileWrite(1);
    EXPECT_EQ(b->PosRisVer, fineA);
    EXPECT_EQ(Dim(".Pareti_RisVer"), fineB + fineA + 8 + 164);
    lb->FileRead(1);
    EXPECT_EQ(lb->Re_Slu, b->Re_Slu);
    l->FileRead(0);
    AttesiGruppo(*l, *a);
}

// A group cut short by the end of the file is a damaged file, not an old one.
TEST_F(RecordPareteNuova, GruppoTroncatoRifiutato)
{
    auto p = PareteNuovaRecord();
    p->FileWrite(0);
    TParete::FileChiudi();
    std::filesystem::resize_file(File(".Pareti_RisVer"), static_cast<uintmax_t>(BlocchiNuovi(*p) + 8 + 100));
    auto l = std::make_unique<TParete>();
    l->Piano = 42;
    EXPECT_THROW(l->FileRead(0), vantor::EFileDanneggiato);
    EXPECT_EQ(l->Piano, 42);
}
