// Floor strips and balconies: record layouts, result blobs and the plate
// results file.
#include <gtest/gtest.h>

#include <fstream>
#include <limits>
#include <memory>

#include "CartellaLavoro.h"
#include "checkdata/records/USolaiVerifiche.h"
#include "checkdata/records/UStruttureDatiVerifiche.h"
#include "platform/quarnet/Delmor_bclass.h"
#include "platform/quarnet/Qorva_class.h"

using namespace checkdata;

namespace {

// A floor model that stores a few fields of its own, standing in for the
// floor module.
class ModelloSolaioProva : public ITpdl_class {
public:
    int codice = 2;
    std::string nome = "solaio";
    std::vector<float> carichi;
    TConsolidamentoSolaio cons;
    int completato = 0;
    void Clear() override
    {
        codice = 0;
        nome.clear();
        carichi.clear();
        cons.Azzera();
    }
    void salva_Stream(vantor::TFlusso& s) const override
    {
        s.ScriviInteger(codice);
        s.ScriviAnsiString(nome);
    }
    void apri_stream(vantor::TFlusso& s) override
    {
        codice = s.LeggiInteger();
        nome = s.LeggiAnsiString();
    }
    void salvaCarichi_Agg_stream(vantor::TFlusso& s) const override
    {
        s.ScriviInteger(static_cast<int32_t>(carichi.size()));
        for (float c : carichi)
            s.ScriviSingle(c);
    }
    void apriCarichi_Agg_stream(vantor::TFlusso& s) override
    {
        carichi.resize(static_cast<std::size_t>(s.LeggiConteggio(4)));
        for (auto& c : carichi)
            c = s.LeggiSingle();
    }
    void CompletaDati() override { ++completato; }
    int CodiceTipoSolaio() const override { return codice; }
    const TConsolidamentoSolaio& Consolidamento() const override { return cons; }
    void SetConsolidamento(const TConsolidamentoSolaio& c) override { cons = c; }
};

TSolaioMemorizzato DatiSolaioEsempio()
{
    TSolaioMemorizzato d;
    d.Messaggio = "Calcolo eseguito: però";
    d.Codici[7] = 1;
    d.Output.Codici[0] = 3;
    d.Output.DefFase1 = {{1, 400, 1.6f, 0.8f, 2.0f}};
    d.Output.Flessione = {{{-10, 2000, 5, 4000, 2}}, {}};
    d.Output.PunzCoefSic = 1.5f;
    d.Output.FessFreq = {{{1, 100, 0.3f, 0.1f, 3}}};
    d.Output.EsitiCampate = {1, 0, 1};
    d.Output.Barre.resize(2);
    d.Output.Barre[1].Set<float>(0, 7.5f);
    d.Output.BloccoK.Set<uint8_t>(131, 9);
    d.SommarioAcciaio.Set<float>(0, 1.25f);
    d.SommarioLegno.Set<float>(236, 2.5f);
    quarnet::Tbrask_RisVerAstaSteel a;
    a.NumAsta = 3;
    a.Output.SetNumVerificheFallite(2);
    d.RisAcciaio = {a};
    quarnet::Tbrask_RisVerAstaWood w;
    w.NumAsta = 4;
    w.Esito = 1;
    d.RisLegno = {w};
    return d;
}

} // namespace

TEST(SolaiBalconi, DimensioniEOffsetDeiRecord)
{
    EXPECT_EQ(vantor2::VerificaLayout<TSolaiTraveContinua>(), "");
    EXPECT_EQ(vantor2::VerificaLayout<TBalcone>(), "");
    TSolaiTraveContinua s;
    s.IndStream = 0x0102030405060708;
    s.EsitiCamp[30] = 7;
    s.Esistente = true;
    s.appoggi[2].Larghezza = 30.0f;
    s.sbalzi[2].Esiste = 1;
    const auto img = vantor2::ImmagineDi(s);
    EXPECT_EQ(img.Dimensione, 16985u);
    EXPECT_EQ(img.Get<int64_t>(16972), s.IndStream);
    EXPECT_EQ(img.Get<uint8_t>(16962), 7);
    EXPECT_EQ(img.Get<uint8_t>(16984), 1);
    EXPECT_EQ(img.Get<float>(16 + 560 + 20), 30.0f);
    EXPECT_EQ(img.Get<uint8_t>(16860), 1);
    EXPECT_EQ(vantor2::DaImmagine<TSolaiTraveContinua>(img), s);

    TBalcone b;
    b.IndStream = -1;
    b.SolaioInAcciaio = true;
    b.lato = nubrel::TLatoSbalzo::Destro;
    b.H = 12.0f;
    const auto ib = vantor2::ImmagineDi(b);
    EXPECT_EQ(ib.Dimensione, 686u);
    EXPECT_EQ(ib.Get<int64_t>(676), -1);
    EXPECT_EQ(ib.Get<uint8_t>(685), 1);
    EXPECT_EQ(ib.Get<uint8_t>(9), 2);
    EXPECT_EQ(ib.Get<float>(672), 12.0f);
    EXPECT_EQ(vantor2::DaImmagine<TBalcone>(ib), b);
}

TEST(SolaiBalconi, SolaioASecco)
{
    for (int t = 0; t <= 14; ++t) {
        TSolaiTraveContinua s;
        s.TipoSolaio = static_cast<uint8_t>(t);
        EXPECT_EQ(s.SolaioASecco(), t == 5 || t == 8 || t == 10 || t == 11) << t;
    }
}

class BlobSolai : public CartellaLavoro {};

TEST_F(BlobSolai, BlocchiClassiciAccodatiERiletti)
{
    TSolaiTraveContinua s;
    TBloccoRisultatiSolaio b, letto;
    letto.Set<uint32_t>(0, 0xDEADBEEF);
    s.get_Risultati_Stc(letto); // IndStream -1: nothing read
    EXPECT_EQ(letto.Get<uint32_t>(0), 0xDEADBEEFu);

    b.Set<float>(1928 * 29, 4.5f);
    s.Set_Risultati_Stc(b);
    EXPECT_EQ(s.IndStream, 0);
    b.Set<float>(0, 1.0f);
    s.Set_Risultati_Stc(b);
    EXPECT_EQ(s.IndStream, 57840);
    EXPECT_EQ(Dim(".StcRis"), 2 * 57840);
    s.get_Risultati_Stc(letto);
    EXPECT_EQ(letto, b);

    TBalcone bal;
    TDatiVerSolaio d;
    d.Set<int32_t>(1924, 77);
    bal.Set_Risultati_Stc(d);
    EXPECT_EQ(bal.IndStream, 0);
    EXPECT_EQ(Dim(".BalRis"), 57840);
    TDatiVerSolaio dl;
    bal.get_Risultati_Stc(dl);
    EXPECT_EQ(dl, d);
}

TEST_F(BlobSolai, VoceDelModuloSolaiBagnato)
{
    ModelloSolaioProva m;
    m.carichi = {1.5f, -2.0f};
    TSolaiTraveContinua s;
    s.TipoSolaio = 2;
    const auto d = DatiSolaioEsempio();
    s.Set_Risultati_Pendrel(m, d);
    s.Set_Risultati_Pendrel(m, d);
    const int64_t prima = s.IndStream;
    EXPECT_GT(prima, 0);

    ModelloSolaioProva r;
    TSolaioMemorizzato l;
    s.get_Risultati_Pendrel(r, l);
    EXPECT_EQ(r.codice, 2);
    EXPECT_EQ(r.nome, "solaio");
    EXPECT_EQ(r.carichi, m.carichi);
    EXPECT_EQ(r.completato, 1);
    EXPECT_EQ(l.Messaggio, d.Messaggio);
    EXPECT_EQ(l.Output, d.Output);
    EXPECT_EQ(l.Codici, d.Codici);
    // A wet floor stores no dry-floor results.
    EXPECT_TRUE(l.RisAcciaio.empty());
    EXPECT_TRUE(l.RisLegno.empty());
}

TEST_F(BlobSolai, VoceSeccoConConsolidamento)
{
    ModelloSolaioProva m;
    m.codice = CodiceSolaioConsolidato;
    m.cons.Set<int32_t>(4396, 12345);
    TBalcone b;
    b.TipoSolaio = 10;
    auto d = DatiSolaioEsempio();
    d.Messaggio.clear();
    b.Set_Risultati_Pendrel(m, d);

    ModelloSolaioProva r;
    TSolaioMemorizzato l;
    b.get_Risultati_Pendrel(r, l);
    EXPECT_EQ(r.cons.Get<int32_t>(4396), 12345);
    EXPECT_EQ(l.RisAcciaio, d.RisAcciaio);
    EXPECT_EQ(l.RisLegno, d.RisLegno);
    EXPECT_EQ(l.SommarioAcciaio, d.SommarioAcciaio);
    EXPECT_EQ(l.SommarioLegno, d.SommarioLegno);
    EXPECT_EQ(l.Output, d.Output);
    EXPECT_EQ(l.Messaggio, "");

    // Without strengthening a dry entry has no output record: the blob's size
    // is the sum of its parts.
    ModelloSolaioProva m2;
    m2.codice = 6;
    m2.nome = "";
    TBalcone b2;
    b2.TipoSolaio = 5;
    const int64_t inizio = Dim(".BalRis");
    b2.Set_Risultati_Pendrel(m2, d);
    EXPECT_EQ(b2.IndStream, inizio);
    const int64_t attesa = 4 + 4 /*model*/ + 4 /*loads*/ + 4 /*text*/ + 4 + 4 + (4 + 2924) + 4 + (4 + 1 + 1608) + 4 +
                           144 + 240;
    EXPECT_EQ(Dim(".BalRis") - inizio, attesa);
}

TEST_F(BlobSolai, VoceTroncataDaErroreItalianoELasciaIDati)
{
    ModelloSolaioProva m;
    TSolaiTraveContinua s;
    s.TipoSolaio = 2;
    s.Set_Risultati_Pendrel(m, DatiSolaioEsempio());
    std::filesystem::resize_file(File(".StcRis"), 60);
    ModelloSolaioProva r;
    TSolaioMemorizzato l;
    l.Messaggio = "prima";
    try {
        s.get_Risultati_Pendrel(r, l);
        FAIL();
    } catch (const vantor::EFileDanneggiato& e) {
        EXPECT_NE(std::string(e.what()).find("File danneggiato"), std::string::npos);
    }
    EXPECT_EQ(l.Messaggio, "prima");
    // An offset past the end is reported too.
    s.IndStream = 1000;
    EXPECT_THROW(s.get_Risultati_Pendrel(r, l), vantor::EFileDanneggiato);
}

TEST_F(BlobSolai, FileDiRecordInteri)
{
    std::vector<TBalcone> v(3);
    v[2].NumSchema = 9;
    const auto p = dir_ / "Balconi.dat";
    ScriviFileRecord(p, v);
    EXPECT_EQ(std::filesystem::file_size(p), 3u * 686u);
    EXPECT_EQ(LeggiFileRecord<TBalcone>(p), v);
    std::filesystem::resize_file(p, 686 * 2 + 5);
    EXPECT_THROW(LeggiFileRecord<TBalcone>(p), vantor::EFileDanneggiato);
}

TEST_F(BlobSolai, FileRisultatiPlatee)
{
    TDatiOutput_Pia o, l;
    EXPECT_EQ(AccodaRisultatiPlatea(0, o), 0);
    EXPECT_EQ(Dim(".PlateeRis"), 9847);
    o.BPres_Bl_Sec = true;
    o.DatiArmPia.Arm_Prog_BlocchiSec.resize(2);
    o.DatiArmPia.Arm_Prog_BlocchiSec[1].Set<float>(8064, 3.0f);
    o.DatiArmPia.Arm_T_Punz_BlocciSec.resize(1);
    o.DatiVerifiche.Vett_Ver_BlokSec.resize(3);
    o.RecordVerCapPortante_Pia.Set<uint8_t>(439, 5);
    o.DistArm_ProGraficiz = 2.5f;
    const int64_t pos = AccodaRisultatiPlatea(0, o);
    EXPECT_EQ(pos, 9847);
    EXPECT_EQ(Dim(".PlateeRis"), 9847 + 9847 + 2 * 8068 + 40 + 3 * 608);
    // The plate record keeps the offset in its limit-state block.
    auto pla = std::make_unique<TPLatea>();
    pla->SetRisultati(TPLatea::Slu, true, pos);
    EXPECT_EQ(pla->Get<int64_t>(TPLatea::Slu + 1), pos);
    LeggiRisultatiPlatea(0, l, pla->NumPosRisultati(TPLatea::Slu));
    EXPECT_EQ(l, o);
    // Material 3: nothing written, nothing read; offset -1 reads nothing.
    EXPECT_EQ(AccodaRisultatiPlatea(3, o), -1);
    TDatiOutput_Pia x;
    x.DistArm_ProGraficiz = 9.0f;
    LeggiRisultatiPlatea(3, x, 0);
    LeggiRisultatiPlatea(0, x, -1);
    EXPECT_EQ(x.DistArm_ProGraficiz, 9.0f);
    // A count beyond the remaining bytes is a damaged file.
    {
        std::fstream f(File(".PlateeRis"), std::ios::binary | std::ios::in | std::ios::out);
        f.seekp(9847 + 1 + 35 + 35 + 40 + 8068);
        const int32_t n = 1000000;
        f.write(reinterpret_cast<const char*>(&n), 4);
    }
    EXPECT_THROW(LeggiRisultatiPlatea(0, x, pos), vantor::EFileDanneggiato);
    EXPECT_EQ(x.DistArm_ProGraficiz, 9.0f);
}

TEST(SolaiBalconi, OutputProgTContContiLimitati)
{
    quarnet::Tpdl_Dati_Output_ProgTCont o;
    o.Taglio = {{{1, 2, 3}}};
    vantor::TFlussoMemoria s;
    quarnet::ScriviOutputProgTCont(s, o);
    // Empty output: 11 + 4 x 13 counts... every item once.
    auto b = s.Dati();
    s.Posiziona(0);
    quarnet::Tpdl_Dati_Output_ProgTCont l;
    quarnet::LeggiOutputProgTCont(s, l);
    EXPECT_EQ(l, o);
    EXPECT_TRUE(s.Fine());
    b.resize(b.size() - 1);
    vantor::TFlussoMemoria corto(b);
    EXPECT_THROW(quarnet::LeggiOutputProgTCont(corto, l), vantor::EFileDanneggiato);
}

TEST(SolaiBalconi, EsitiDelModuloSolai)
{
    std::array<uint8_t, 11> c{};
    EXPECT_EQ(EsitoCodiciVerificaSolaio(c), 1);
    c[7] = 1; // byte 8: a warning only
    EXPECT_EQ(EsitoCodiciVerificaSolaio(c), 1);
    c[10] = 2; // byte 11 counts
    EXPECT_EQ(EsitoCodiciVerificaSolaio(c), 3);
    EXPECT_EQ(EsitoCodiciVerificaSolaio(c, true), 1);
    EXPECT_EQ(EsitoElementoSolaio(1, 1), EV_OK);
    EXPECT_EQ(EsitoElementoSolaio(1, 3), EV_KO);

    TSolaiTraveContinua s;
    auto d = DatiSolaioEsempio();
    EsitiCampateSolaio(false, d, 4, s);
    EXPECT_EQ(s.EsitiCamp[1], 1);
    EXPECT_EQ(s.EsitiCamp[2], 0);
    EXPECT_EQ(s.EsitiCamp[3], 1);
    EXPECT_EQ(s.EsitiCamp[4], 0);
    EsitiCampateSolaio(true, d, 1, s); // steel result with two failures
    EXPECT_EQ(s.EsitiCamp[1], 0);
    d.RisAcciaio.clear();
    EsitiCampateSolaio(true, d, 1, s); // timber outcome byte
    EXPECT_EQ(s.EsitiCamp[1], 1);
    d.Output.EsitiCampate[0] = 0; // a strengthened floor whose topping fails the span
    EsitiCampateSolaio(true, d, 1, s);
    EXPECT_EQ(s.EsitiCamp[1], 0);
    EXPECT_THROW(EsitiCampateSolaio(true, d, 31, s), vantor::ERangeError);
}

// A dry member that met no demand (every check made at a ratio of 0)
// passed no check: its span is never counted passed (before: 1). A loaded
// one, or one a single check of which met a demand, still passes.
TEST(SolaiBalconi, CampateDelleAsteSenzaDomanda)
{
    using P = quarnet::TPontar_Output;
    using OP = quarnet::TPontar_OffsetOutput;
    using OL = quarnet::TQORVA_OffsetOutput;
    struct TCaso {
        const char* nome;
        bool legno;
        float resistenza, deformabilita;
        uint8_t classe;
        bool senzaDomanda;
        uint8_t esito;
    };
    for (const auto& c : {TCaso{"acciaio scarico", false, 0, 0, 1, true, 0},
                          TCaso{"acciaio caricato", false, 0.4f, 0.2f, 1, false, 1},
                          TCaso{"acciaio: solo la freccia", false, 0, 0.2f, 1, false, 1},
                          TCaso{"acciaio di classe 4", false, 0, 0, 4, false, 0},
                          TCaso{"legno scarico", true, 0, 0, 0, true, 0},
                          TCaso{"legno caricato", true, 0.4f, 0.2f, 0, false, 1}}) {
        SCOPED_TRACE(c.nome);
        TSolaioMemorizzato d;
        if (c.legno) {
            quarnet::Tbrask_RisVerAstaWood w;
            w.NumAsta = 1;
            w.Esito = 1;
            auto& v = w.Risultati;
            v.SetBoolean(quarnet::TQORVA_Result_Verifiche::OffFlessione, true);
            v.Set<float>(OL::RapportoFlessione, c.resistenza);
            v.SetBoolean(OL::DeformabilitaEseguita, true);
            v.Set<float>(OL::RapportoDeformabilita, c.deformabilita);
            v.SetCompletata(true);
            v.SetEsito(quarnet::EsitoQorvaSuperata);
            EXPECT_EQ(AstaSeccoSenzaDomanda(v), c.senzaDomanda);
            d.RisLegno.push_back(w);
        } else {
            quarnet::Tbrask_RisVerAstaSteel a;
            a.NumAsta = 1;
            auto& o = a.Output;
            o.SetBoolean(P::OffResistenzaEseguita, true);
            o.Set<float>(P::OffRapportoResistenza, c.resistenza);
            o.Set<uint8_t>(P::OffClasseSezione, c.classe);
            o.SetBoolean(P::OffDeformabilitaEseguita, true);
            o.Set<float>(P::OffRapportoDeformabilita, c.deformabilita);
            // The member check fails a section of class 4.
            o.SetNumVerificheFallite(c.classe == 4 ? 1 : 0);
            EXPECT_EQ(AstaSeccoSenzaDomanda(o), c.senzaDomanda);
            EXPECT_EQ(o.Get<uint8_t>(OP::LamieraVerifiche), 0);
            d.RisAcciaio.push_back(a);
        }
        TSolaiTraveContinua s;
        EsitiCampateSolaio(true, d, 1, s);
        EXPECT_EQ(s.EsitiCamp[1], c.esito);
    }
}

// The reach of the zones' punching links beyond their outlines: kept behind
// its tag after the entry's blocks, read back; an entry written without it
// (every entry before) reads none and does not take the next entry's
// leading boolean for the tag, nor its bytes for the figures.
TEST_F(BlobSolai, FileRisultatiPlateeStaffeOltreZona)
{
    TDatiOutput_Pia vecchio, nuovo, l;
    vecchio.BPres_Bl_Sec = true;
    vecchio.DatiArmPia.Arm_Prog_BlocchiSec.resize(2);
    vecchio.DatiArmPia.Arm_T_Punz_BlocciSec.resize(2);
    vecchio.DistArm_ProGraficiz = 4.5f;
    nuovo = vecchio;
    nuovo.StaffeOltreZona = {0.0f, 86.35f};
    const int64_t p0 = AccodaRisultatiPlatea(0, vecchio);
    const int64_t p1 = AccodaRisultatiPlatea(0, nuovo);
    const int64_t p2 = AccodaRisultatiPlatea(0, vecchio);
    // The old entry's size is unchanged: tag, count and two singles more.
    const int64_t vecchia = 9847 + 2 * 8068 + 2 * 40;
    EXPECT_EQ(p1 - p0, vecchia);
    EXPECT_EQ(p2 - p1, vecchia + 1 + 4 + 2 * 4);
    EXPECT_EQ(Dim(".PlateeRis"), static_cast<std::uintmax_t>(p2 + vecchia));
    LeggiRisultatiPlatea(0, l, p0);
    EXPECT_TRUE(l.StaffeOltreZona.empty());
    EXPECT_EQ(l, vecchio);
    LeggiRisultatiPlatea(0, l, p1);
    EXPECT_EQ(l.StaffeOltreZona, (std::vector<float>{0.0f, 86.35f}));
    EXPECT_EQ(l, nuovo);
    // The last entry of the file: nothing after it.
    LeggiRisultatiPlatea(0, l, p2);
    EXPECT_EQ(l, vecchio);
    // A negative reach is a damaged file, the output handed in is kept.
    {
        std::fstream f(File(".PlateeRis"), std::ios::binary | std::ios::in | std::ios::out);
        f.seekp(p1 + vecchia + 1 + 4);
        const float v = -3;
        f.write(reinterpret_cast<const char*>(&v), 4);
    }
    TDatiOutput_Pia x;
    x.DistArm_ProGraficiz = 9.0f;
    EXPECT_THROW(LeggiRisultatiPlatea(0, x, p1), vantor::EFileDanneggiato);
    EXPECT_EQ(x.DistArm_ProGraficiz, 9.0f);
}

// The perimeters of the zones' punching links (where they stop, how many),
// behind their own tag: with the reach beyond the zones or without it (a
// plate whose links all stay in their zones may keep none), read back
// whole; the entries before and after keep theirs; a negative count is a
// damaged file.
TEST_F(BlobSolai, FileRisultatiPlateePerimetriZona)
{
    TDatiOutput_Pia vecchio, entrambi, soli, l;
    vecchio.BPres_Bl_Sec = true;
    vecchio.DatiArmPia.Arm_Prog_BlocchiSec.resize(2);
    vecchio.DatiArmPia.Arm_T_Punz_BlocciSec.resize(2);
    entrambi = soli = vecchio;
    entrambi.StaffeOltreZona = {0.0f, 86.35f};
    entrambi.PerimetriZona = {{0.0f, 0}, {133.42f, 5}};
    soli.PerimetriZona = {{76.67f, 2}, {0.0f, 0}};
    const int64_t p0 = AccodaRisultatiPlatea(0, entrambi);
    const int64_t p1 = AccodaRisultatiPlatea(0, soli);
    const int64_t p2 = AccodaRisultatiPlatea(0, vecchio);
    const int64_t p3 = AccodaRisultatiPlatea(0, soli);
    const int64_t base = 9847 + 2 * 8068 + 2 * 40;
    // Tag, count and a single and an integer per zone.
    EXPECT_EQ(p1 - p0, base + (1 + 4 + 2 * 4) + (1 + 4 + 2 * 8));
    EXPECT_EQ(p2 - p1, base + 1 + 4 + 2 * 8);
    EXPECT_EQ(p3 - p2, base);
    LeggiRisultatiPlatea(0, l, p0);
    EXPECT_EQ(l, entrambi);
    LeggiRisultatiPlatea(0, l, p1);
    EXPECT_EQ(l, soli);
    EXPECT_TRUE(l.StaffeOltreZona.empty());
    LeggiRisultatiPlatea(0, l, p2);
    EXPECT_EQ(l, vecchio);
    EXPECT_TRUE(l.PerimetriZona.empty());
    LeggiRisultatiPlatea(0, l, p3);
    EXPECT_EQ(l, soli);
    {
        std::fstream f(File(".PlateeRis"), std::ios::binary | std::ios::in | std::ios::out);
        f.seekp(p1 + base + 1 + 4 + 4);
        const int32_t n = -1;
        f.write(reinterpret_cast<const char*>(&n), 4);
    }
    TDatiOutput_Pia x;
    EXPECT_THROW(LeggiRisultatiPlatea(0, x, p1), vantor::EFileDanneggiato);
    EXPECT_TRUE(x.PerimetriZona.empty());
}

// The plate's cracking moment behind its own tag, after the zones' blocks
// or alone: read back; an entry written before it (none) reads "not kept",
// never a moment of 0, and the entries round it keep theirs; a negative or
// non-finite moment is a damaged file.
TEST_F(BlobSolai, FileRisultatiPlateeMomentoFessurazione)
{
    TDatiOutput_Pia vecchio, conZone, solo, l;
    vecchio.BPres_Bl_Sec = true;
    vecchio.DatiArmPia.Arm_Prog_BlocchiSec.resize(2);
    vecchio.DatiArmPia.Arm_T_Punz_BlocciSec.resize(2);
    conZone = solo = vecchio;
    conZone.StaffeOltreZona = {0.0f, 86.35f};
    conZone.PerimetriZona = {{0.0f, 0}, {133.42f, 5}};
    conZone.MomentoFessurazione = 1068750.0f;
    solo.MomentoFessurazione = 384750.0f;
    const int64_t p0 = AccodaRisultatiPlatea(0, conZone);
    const int64_t p1 = AccodaRisultatiPlatea(0, vecchio);
    const int64_t p2 = AccodaRisultatiPlatea(0, solo);
    const int64_t base = 9847 + 2 * 8068 + 2 * 40;
    // Tag and one single.
    EXPECT_EQ(p1 - p0, base + (1 + 4 + 2 * 4) + (1 + 4 + 2 * 8) + (1 + 4));
    EXPECT_EQ(p2 - p1, base);
    EXPECT_EQ(Dim(".PlateeRis"), static_cast<std::uintmax_t>(p2 + base + 1 + 4));
    const struct {
        int64_t pos;
        const TDatiOutput_Pia* atteso;
    } casi[] = {{p0, &conZone}, {p1, &vecchio}, {p2, &solo}};
    for (const auto& c : casi) {
        SCOPED_TRACE(c.pos);
        LeggiRisultatiPlatea(0, l, c.pos);
        EXPECT_EQ(l, *c.atteso);
        EXPECT_EQ(l.MomentoFessurazione, c.atteso->MomentoFessurazione);
    }
    for (const float guasto : {-1.0f, std::numeric_limits<float>::quiet_NaN()}) {
        {
            std::fstream f(File(".PlateeRis"), std::ios::binary | std::ios::in | std::ios::out);
            f.seekp(p2 + base + 1);
            f.write(reinterpret_cast<const char*>(&guasto), 4);
        }
        TDatiOutput_Pia x;
        EXPECT_THROW(LeggiRisultatiPlatea(0, x, p2), vantor::EFileDanneggiato);
        EXPECT_FALSE(x.MomentoFessurazione);
    }
}
