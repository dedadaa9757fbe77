#include <sys/stat.h>

#include <algorithm>
#include <iterator>
#include <set>

#include "CartellaLavoro.h"
#include "checkdata/records/ULetturaRecordPreso.h"

using namespace checkdata;

namespace {
TListaElem Lista(int n)
{
    TListaElem l;
    l.SettaLen(n);
    for (int i = 1; i <= n; ++i) {
        l.Id[i] = {100 + i, 2, i};
        l.Luci[i] = 150.0f * i;
        l.NSez[i] = 9;
        l.NonInvert[i] = 1;
        l.Segmenti[i] = 3;
    }
    for (int j = 1; j <= n + 1; ++j) {
        l.Quote[j] = 10.0f * j;
        l.Nodi[j] = 50 + j;
    }
    return l;
}

std::unique_ptr<TCampata> Campata(uint8_t mater, int nAste)
{
    auto c = std::make_unique<TCampata>();
    c->Piano = 3;
    c->Telaio = -2;
    c->Forma = u'R';
    c->Luce = 450.5f;
    c->Pf = {1, 2, 3};
    c->Aste = Lista(nAste);
    c->PGALamda_Slc.Azzera();
    c->Mensola = true;
    c->VerSle.Qf = true;
    c->EsitoVerifica = EV_OKNOGRAF;
    c->Mater = mater;
    return c;
}

void PreparaAcciaio(TCampataColonnaMeSlu& b, uint8_t nSez, int32_t fallite)
{
    b.Eseguita = true;
    b.Geom.Sez.resize(nSez);
    b.Az.StatiSez.resize(nSez);
    b.Input.SetTipoAstaTravata(4);
    b.Output.SetNumVerificheFallite(fallite);
    b.Range.SetCella(0, {1, 2, 3});
}
} // namespace

using RecordCampate = CartellaLavoro;

TEST(ListaElem, FormaSuDiscoEDimensioni)
{
    struct {
        int n;
        int64_t byte;
    } casi[] = {{0, 4}, {1, 43}, {2, 4 + 46 + 24}};
    for (const auto& c : casi) {
        vantor::TFlussoMemoria s;
        const TListaElem l = Lista(c.n);
        l.FileWrite(s);
        EXPECT_EQ(s.Dimensione(), c.byte) << c.n;
        s.Posiziona(0);
        TListaElem r = Lista(5);
        r.FileRead(s);
        EXPECT_EQ(r, l) << c.n;
        EXPECT_EQ(r.Conta(), c.n);
    }
    TListaElem l;
    l.Azzera();
    l.Aggiungi();
    EXPECT_EQ(l.Conta(), 1);
    EXPECT_EQ(l.Id.size(), 2u);
    EXPECT_EQ(l.Quote.size(), 3u);
}

TEST(ListaElem, ConteggiDanneggiatiRifiutati)
{
    for (int32_t n : {-1, 1000000}) {
        vantor::TFlussoMemoria s;
        s.ScriviInteger(n);
        s.ScriviZeri(40);
        s.Posiziona(0);
        TListaElem l;
        EXPECT_THROW(l.FileRead(s), vantor::EFileDanneggiato) << n;
    }
}

TEST(ElemsAsteVerif, Dimensionamento)
{
    TElemsAsteVerif e;
    e.Ridimenziona(3);
    EXPECT_EQ(e.NodiInp.size(), 4u);
    EXPECT_EQ(e.IdGlob.size(), 3u);
    e.IdGlob[2] = 7;
    e.Incrementa();
    EXPECT_EQ(e.IdGlob.size(), 4u);
    EXPECT_EQ(e.IdGlob[2], 7);
    e.Ridimenziona(0);
    EXPECT_TRUE(e.NodiInp.empty());
    EXPECT_TRUE(e.AlzoRad.empty());
    e.Num = std::numeric_limits<int32_t>::max();
    EXPECT_THROW(e.Incrementa(), vantor::EIntOverflow);
}

TEST_F(RecordCampate, DimensioniSuDisco)
{
    struct {
        uint8_t mater;
        int aste;
        int64_t byte;
    } casi[] = {
        {MatCA, 2, 283476},           // 395 + 4 + 46 + 24 + 283,007
        {MatAcciaio, 0, 395 + 4 + 27}, // three blocks never run
        {MatLegno, 1, 395 + 43 + 27},
        {MatMuratura, 0, 395 + 4},
        {1, 0, 395 + 4},
    };
    int i = 0;
    int64_t inizio = 80008;
    for (const auto& c : casi) {
        Campata(c.mater, c.aste)->FileWrite(i);
        const int64_t fine = Dim(".Campate");
        EXPECT_EQ(fine - inizio, c.byte) << int(c.mater);
        inizio = fine;
        ++i;
    }
    EXPECT_TRUE(std::filesystem::exists(File(".Campate2")));
}

TEST_F(RecordCampate, AndataERitornoCalcestruzzo)
{
    auto c = Campata(MatCA, 2);
    c->Mat_CA.V().Set<float>(TCampata_Mat_CA::MomResEstrmiTrave + 8, 123.5f);
    c->Mat_CA.PreFle(1).SetB(TCampataPreFleSLU::EsitoVerificaSlu + 3, 1);
    c->Mat_CA.Norm.Set<uint8_t>(TCampata_Mat_CA::Dimensione - 1, 0xAB);
    c->FileWrite(4);
    auto l = std::make_unique<TCampata>();
    l->FileRead(4);
    EXPECT_EQ(l->Aste, c->Aste);
    EXPECT_EQ(l->Pf, c->Pf);
    EXPECT_EQ(l->Forma, u'R');
    EXPECT_EQ(l->Telaio, -2);
    EXPECT_TRUE(l->Mensola);
    EXPECT_TRUE(l->VerSle.Qf);
    EXPECT_EQ(l->EsitoVerifica, EV_OKNOGRAF);
    EXPECT_EQ(l->Mat_CA.Norm, c->Mat_CA.Norm);
    EXPECT_FALSE(l->PGALamda_Slc.Trovata());

    // Head only: the blocks in memory stay as they are.
    auto h = std::make_unique<TCampata>();
    h->Mat_CA.Norm.Set<uint8_t>(0, 9);
    h->FileRead(4, true);
    EXPECT_EQ(h->Mat_CA.Norm.Get<uint8_t>(0), 9);
    EXPECT_EQ(h->Luce, c->Luce);

    // Head-only rewrite keeps the stored block.
    c->Luce = 1.0f;
    c->Mat_CA.Norm.Azzera();
    c->FileWrite(4, true);
    l->FileRead(4);
    EXPECT_EQ(l->Luce, 1.0f);
    EXPECT_EQ(l->Mat_CA.Norm.Get<uint8_t>(TCampata_Mat_CA::Dimensione - 1), 0xAB);
}

TEST_F(RecordCampate, RisultatiAcciaioFuoriDalRecord)
{
    TCampata::FileApri(true);
    auto c = Campata(MatAcciaio, 1);
    PreparaAcciaio(c->Mat_ME.Slu, 2, 0);
    PreparaAcciaio(c->Mat_ME.Sld, 2, 1);
    // First write of a record with run blocks: the payloads go after the record.
    c->FileWrite(0);
    const int64_t lungRecord = 395 + 43 + 27;
    EXPECT_EQ(c->Mat_ME.Slu.IndRis, 80008 + lungRecord);
    EXPECT_EQ(c->Mat_ME.Slc.IndRis, 0);
    EXPECT_EQ(c->Mat_ME.Sld.IndRis, 80008 + lungRecord + c->Mat_ME.Slu.DimensionePayload());
    const int64_t dim = Dim(".Campate");
    EXPECT_EQ(dim, 80008 + lungRecord + 2 * c->Mat_ME.Slu.DimensionePayload());

    // Rewritten in place: same offsets, same size.
    c->Mat_ME.Sld.Output.SetNumVerificheFallite(0);
    c->FileWrite(0);
    EXPECT_EQ(Dim(".Campate"), dim);
    auto l = std::make_unique<TCampata>();
    l->FileRead(0);
    EXPECT_EQ(l->Mat_ME.Sld.IndRis, c->Mat_ME.Sld.IndRis);
    EXPECT_EQ(l->Mat_ME.Sld.Output.NumVerificheFallite(), 0);
    EXPECT_EQ(l->Mat_ME.Slu.Input.TipoAstaTravata(), 4);
    EXPECT_EQ(l->Mat_ME.Slu.Geom.NumSez(), 2);
    EXPECT_EQ(l->Mat_ME.Slu.Range.Cella(0).Num, 3);
    EXPECT_FALSE(l->Mat_ME.Slc.Eseguita);

    // A second record placed after, then the first record's results reset:
    // the next write appends a fresh payload.
    Campata(MatCA, 0)->FileWrite(1);
    const int64_t dim2 = Dim(".Campate");
    c->AzzeraRisultatiVerifiche();
    EXPECT_EQ(c->Mat_ME.Slu.IndRis, 0);
    c->FileWrite(0);
    EXPECT_EQ(Dim(".Campate"), dim2);
    PreparaAcciaio(c->Mat_ME.Slu, 2, 0);
    c->FileWrite(0);
    EXPECT_EQ(c->Mat_ME.Slu.IndRis, dim2);
    EXPECT_EQ(Dim(".Campate"), dim2 + c->Mat_ME.Slu.DimensionePayload());
    TCampata::FileChiudi();
}

// One record read span after span, as the readers keep it: a steel span,
// then a concrete one, then a timber one, then the steel one again. Each
// read leaves nothing of the span before in the blocks it does not read
// (before, the concrete span carried the steel span's results and their
// place in the file, which a rewrite as steel would have followed).
TEST_F(RecordCampate, RecordRiusatoSenzaBlocchiDiAltreCampate)
{
    TCampata::FileApri(true);
    auto acciaio = Campata(MatAcciaio, 1);
    PreparaAcciaio(acciaio->Mat_ME.Slu, 2, 3);
    acciaio->FileWrite(0);
    auto cls = Campata(MatCA, 2);
    cls->Mat_CA.V().Set<float>(TCampata_Mat_CA::MomResEstrmiTrave + 8, 123.5f);
    cls->Mat_CA.Norm.Set<uint8_t>(TCampata_Mat_CA::Dimensione - 1, 0xAB);
    cls->FileWrite(1);
    auto legno = Campata(MatLegno, 0);
    legno->Mat_LE.Sld.Eseguita = true;
    legno->Mat_LE.Sld.Inp_Geom.Sez.resize(1);
    legno->Mat_LE.Sld.Inp_Az.StatiSez.resize(1);
    legno->Mat_LE.Sld.Risultati.SetCompletata(true);
    legno->FileWrite(2);
    // A steel span whose blocks never ran.
    Campata(MatAcciaio, 0)->FileWrite(3);

    auto r = std::make_unique<TCampata>();
    r->FileRead(0);
    ASSERT_TRUE(r->Mat_ME.Slu.Eseguita);
    ASSERT_GT(r->Mat_ME.Slu.IndRis, 0);
    ASSERT_EQ(r->Mat_ME.Slu.Geom.NumSez(), 2);

    r->FileRead(1);
    EXPECT_EQ(r->Mater, MatCA);
    EXPECT_EQ(r->Mat_CA.Norm, cls->Mat_CA.Norm);
    EXPECT_FALSE(r->Mat_ME.Slu.Eseguita);
    EXPECT_EQ(r->Mat_ME.Slu.IndRis, 0);
    EXPECT_EQ(r->Mat_ME.Slu.Geom.NumSez(), 0);
    EXPECT_EQ(r->Mat_ME.Slu.Input.TipoAstaTravata(), 0);
    EXPECT_EQ(r->Mat_ME.Slu.Output.NumVerificheFallite(), 0);
    EXPECT_EQ(r->Mat_ME.Slu.Range.Cella(0).Num, 0);

    r->FileRead(2);
    EXPECT_EQ(r->Mater, MatLegno);
    EXPECT_TRUE(r->Mat_LE.Sld.Risultati.Completata());
    EXPECT_EQ(r->Mat_CA.Norm, std::make_unique<TCampata_Mat_CA>()->Norm);
    EXPECT_EQ(r->Mat_ME.Slu.IndRis, 0);

    r->FileRead(0);
    EXPECT_EQ(r->Mater, MatAcciaio);
    EXPECT_EQ(r->Mat_ME.Slu.Output.NumVerificheFallite(), 3);
    EXPECT_FALSE(r->Mat_LE.Sld.Eseguita);
    EXPECT_FALSE(r->Mat_LE.Sld.Risultati.Completata());
    EXPECT_EQ(r->Mat_LE.Sld.Inp_Geom.NumSez(), 0);
    EXPECT_EQ(r->Mat_CA.Norm.Get<uint8_t>(TCampata_Mat_CA::Dimensione - 1), 0);

    // The same material: a block that did not run keeps nothing of the
    // span read before.
    r->FileRead(3);
    EXPECT_FALSE(r->Mat_ME.Slu.Eseguita);
    EXPECT_EQ(r->Mat_ME.Slu.Geom.NumSez(), 0);
    EXPECT_EQ(r->Mat_ME.Slu.Output.NumVerificheFallite(), 0);
    EXPECT_EQ(r->Mat_ME.Slu.Input.TipoAstaTravata(), 0);

    // Written back as it was read, the concrete span is the same on disk.
    r->FileRead(1);
    r->FileWrite(1);
    auto l = std::make_unique<TCampata>();
    l->FileRead(1);
    EXPECT_EQ(l->Mat_CA.Norm, cls->Mat_CA.Norm);
    EXPECT_EQ(l->Mat_ME.Slu.IndRis, 0);
    TCampata::FileChiudi();
}

// The three ways a span's bytes are taken in: read into any record, read
// into a record just built (its blocks not reset again), passed over only
// to measure the record or prove it whole (a concrete block not copied).
// The second gives the first's record, the third ends where the first ends
// and fails where it fails: a record cut short, even by its last byte.
TEST_F(RecordCampate, LetturaInUnRecordNuovoEPassaggioComeLaLettura)
{
    TCampata::FileApri(true);
    auto acciaio = Campata(MatAcciaio, 1);
    PreparaAcciaio(acciaio->Mat_ME.Slu, 2, 3);
    auto cls = Campata(MatCA, 2);
    cls->Mat_CA.V().Set<float>(TCampata_Mat_CA::MomResEstrmiTrave + 8, 123.5f);
    cls->Mat_CA.Norm.Set<uint8_t>(TCampata_Mat_CA::Dimensione - 1, 0xAB);
    auto legno = Campata(MatLegno, 0);
    legno->Mat_LE.Sld.Eseguita = true;
    legno->Mat_LE.Sld.Inp_Geom.Sez.resize(1);
    legno->Mat_LE.Sld.Inp_Az.StatiSez.resize(1);
    legno->Mat_LE.Sld.Risultati.SetCompletata(true);
    std::vector<std::unique_ptr<TCampata>> scritte;
    scritte.push_back(std::move(acciaio));
    scritte.push_back(std::move(cls));
    scritte.push_back(std::move(legno));
    scritte.push_back(Campata(MatMuratura, 1));
    scritte.push_back(Campata(MatCA, 0));
    for (std::size_t i = 0; i < scritte.size(); ++i)
        scritte[i]->FileWrite(static_cast<int64_t>(i));
    const auto bytes = [](TCampata& c) {
        TScrittoreRecord w;
        c.ScriviCorpo(w, false);
        std::vector<uint8_t> b = w.Corpo.Dati();
        for (const auto& pl : w.Payload)
            b.insert(b.end(), pl.Dati.begin(), pl.Dati.end());
        return b;
    };
    std::vector<int64_t> posizioni;
    for (std::size_t i = 0; i < scritte.size(); ++i)
        posizioni.push_back(TCampata::File().PosizioneLettura(static_cast<int64_t>(i)));
    Svuota();
    vantor::TFlussoFile s(File(".Campate"), vantor::TFlussoFile::Modo::Leggi);
    // One record read over every span before, as the readers keep it.
    auto riusato = std::make_unique<TCampata>();
    for (std::size_t i = 0; i < scritte.size(); ++i) {
        for (const bool soloTesta : {false, true}) {
            SCOPED_TRACE(testing::Message() << "campata " << i << (soloTesta ? " (testa)" : ""));
            s.Posiziona(posizioni[i]);
            riusato->LeggiCorpo(s, soloTesta);
            const int64_t fine = s.Posizione();
            auto nuovo = std::make_unique<TCampata>();
            s.Posiziona(posizioni[i]);
            nuovo->LeggiCorpoInNuovo(s, soloTesta);
            EXPECT_EQ(s.Posizione(), fine);
            if (!soloTesta) {
                EXPECT_EQ(bytes(*nuovo), bytes(*riusato));
                EXPECT_EQ(bytes(*nuovo), bytes(*scritte[i]));
            }
            for (const bool conPayload : {true, false}) {
                auto prova = std::make_unique<TCampata>();
                prova->Mat_CA.Norm.Set<uint8_t>(0, 7);
                s.Posiziona(posizioni[i]);
                prova->PassaCorpo(s, soloTesta, conPayload);
                EXPECT_EQ(s.Posizione(), fine);
                EXPECT_EQ(prova->Mater, scritte[i]->Mater);
                EXPECT_EQ(prova->Aste, nuovo->Aste);
                EXPECT_EQ(prova->Mat_CA.Norm.Get<uint8_t>(0), 7);
            }
        }
    }

    // The last concrete span cut inside its block, by many bytes or by its
    // last one: each way refuses it, and a record read into stays whole.
    const int64_t fineFile = Dim(".Campate");
    ASSERT_EQ(fineFile, posizioni[4] + 283007 + 395 + 4);
    TCampata::FileChiudi();
    for (const int64_t taglio : {int64_t{1}, int64_t{1000}}) {
        SCOPED_TRACE(testing::Message() << "tagliati " << taglio << " byte");
        std::filesystem::resize_file(File(".Campate"), static_cast<std::uintmax_t>(fineFile - taglio));
        vantor::TFlussoFile t(File(".Campate"), vantor::TFlussoFile::Modo::Leggi);
        std::string attesa;
        try {
            t.Posiziona(posizioni[4]);
            std::make_unique<TCampata>()->LeggiCorpo(t, false);
        } catch (const vantor::EFileDanneggiato& e) {
            attesa = e.what();
        }
        ASSERT_FALSE(attesa.empty());
        t.Posiziona(posizioni[4]);
        try {
            std::make_unique<TCampata>()->PassaCorpo(t, false, true);
            ADD_FAILURE() << "passato oltre la fine del file";
        } catch (const vantor::EFileDanneggiato& e) {
            EXPECT_EQ(std::string(e.what()), attesa);
        }
        auto r = std::make_unique<TCampata>();
        r->FileRead(1);
        EXPECT_THROW(r->FileRead(4), vantor::EFileDanneggiato);
        EXPECT_EQ(bytes(*r), bytes(*scritte[1]));
        // Measured before a rewrite in place, the cut record is refused too.
        EXPECT_THROW(scritte[4]->FileWrite(4), vantor::EFileDanneggiato);
        TCampata::FileChiudi();
    }
}

// A span read with its bytes on file taken once gives the record, the
// stream's end and the bytes of the read on the file followed by its image:
// steel and timber spans whose results lie apart, a head longer than the
// bytes first taken (many members), a record cut short failing as its read
// on the file fails, with no image left.
TEST_F(RecordCampate, LettaConImmagineComeDalFile)
{
    TCampata::FileApri(true);
    std::vector<std::unique_ptr<TCampata>> scritte;
    scritte.push_back(Campata(MatAcciaio, 1));
    PreparaAcciaio(scritte.back()->Mat_ME.Slu, 2, 3);
    scritte.push_back(Campata(MatCA, 2));
    scritte.back()->Mat_CA.Norm.Set<uint8_t>(TCampata_Mat_CA::Dimensione - 1, 0xAB);
    scritte.push_back(Campata(MatLegno, 0));
    scritte.back()->Mat_LE.Sld.Eseguita = true;
    scritte.back()->Mat_LE.Sld.Inp_Geom.Sez.resize(1);
    scritte.back()->Mat_LE.Sld.Inp_Az.StatiSez.resize(1);
    scritte.push_back(Campata(MatCA, 300));
    scritte.back()->Mat_CA.Norm.Set<uint8_t>(5, 0xCD);
    scritte.push_back(Campata(MatCA, 0));
    for (std::size_t i = 0; i < scritte.size(); ++i)
        scritte[i]->FileWrite(static_cast<int64_t>(i));
    const auto bytes = [](TCampata& c) {
        TScrittoreRecord w;
        c.ScriviCorpo(w, false);
        std::vector<uint8_t> b = w.Corpo.Dati();
        for (const auto& pl : w.Payload)
            b.insert(b.end(), pl.Dati.begin(), pl.Dati.end());
        return b;
    };
    std::vector<int64_t> posizioni;
    for (std::size_t i = 0; i < scritte.size(); ++i)
        posizioni.push_back(TCampata::File().PosizioneLettura(static_cast<int64_t>(i)));
    Svuota();
    TCampata::FileChiudi();
    // As the readers took them before: read on the file, then read again.
    const auto comePrima = [](vantor::TFlusso& s, int64_t p, TImmagineRecord& img) {
        auto c = std::make_unique<TCampata>();
        s.Posiziona(p);
        c->LeggiCorpoInNuovo(s, false);
        PrendiImmagineRecord(s, p, img);
        return c;
    };
    {
        vantor::TFlussoFile s(File(".Campate"), vantor::TFlussoFile::Modo::Leggi);
        for (std::size_t i = 0; i < scritte.size(); ++i) {
            SCOPED_TRACE(testing::Message() << "campata " << i);
            TImmagineRecord atteso;
            const auto prima = comePrima(s, posizioni[i], atteso);
            const int64_t fine = s.Posizione();
            TImmagineRecord img;
            img.Byte.assign(5, 1);
            auto c = std::make_unique<TCampata>();
            s.Posiziona(0);
            LeggiCampataConImmagine(*c, s, posizioni[i], img);
            EXPECT_EQ(s.Posizione(), fine);
            EXPECT_EQ(bytes(*c), bytes(*prima));
            EXPECT_EQ(bytes(*c), bytes(*scritte[i]));
            EXPECT_EQ(img.Posizione, posizioni[i]);
            EXPECT_TRUE(img.Byte == atteso.Byte);
        }
    }
    const int64_t fineFile = Dim(".Campate");
    for (const int64_t taglio : {int64_t{1}, int64_t{1000}}) {
        SCOPED_TRACE(testing::Message() << "tagliati " << taglio << " byte");
        std::filesystem::resize_file(File(".Campate"), static_cast<std::uintmax_t>(fineFile - taglio));
        vantor::TFlussoFile s(File(".Campate"), vantor::TFlussoFile::Modo::Leggi);
        std::string attesa;
        try {
            TImmagineRecord img;
            comePrima(s, posizioni[4], img);
        } catch (const vantor::EFileDanneggiato& e) {
            attesa = e.what();
        }
        ASSERT_FALSE(attesa.empty());
        TImmagineRecord img;
        img.Posizione = 9;
        try {
            LeggiCampataConImmagine(*std::make_unique<TCampata>(), s, posizioni[4], img);
            ADD_FAILURE() << "letto oltre la fine del file";
        } catch (const vantor::EFileDanneggiato& e) {
            EXPECT_EQ(std::string(e.what()), attesa);
        }
        EXPECT_EQ(img.Posizione, 0);
    }
}

// A span rewritten in place hands the file only the pages whose bytes
// change: the file ends as a whole write would leave it, and the zeros of
// a new record stay holes of the file (riferimenti/riscrittura_pagine.py).
TEST_F(RecordCampate, RiscritturaSoloDellePagineCambiate)
{
    TCampata::FileApri(true);
    std::vector<std::unique_ptr<TCampata>> c;
    for (int i = 0; i < 3; ++i) {
        c.push_back(Campata(MatCA, 2));
        c.back()->FileWrite(i);
    }
    const int64_t p1 = TCampata::File().PosizioneLettura(1);
    ASSERT_EQ(p1, 363484);
    const auto bytes = [](TCampata& r) {
        TScrittoreRecord w;
        r.ScriviCorpo(w, false);
        return w.Corpo.Dati();
    };
    const auto contenuto = [this] {
        Svuota();
        std::ifstream f(File(".Campate"), std::ios::binary);
        return std::vector<uint8_t>(std::istreambuf_iterator<char>(f), {});
    };
    const auto blocchi = [this] {
        Svuota();
        struct stat st {};
        EXPECT_EQ(::stat(File(".Campate").c_str(), &st), 0);
        return static_cast<int64_t>(st.st_blocks); // of 512 bytes
    };
    // Three records of zeros but their heads: most of the file is holes.
    ASSERT_LT(blocchi() * 512, Dim(".Campate") / 4);
    constexpr int64_t Testa = 469; // the head before the concrete block, two members
    struct {
        const char* nome;
        std::vector<int64_t> blocco; // bytes of the concrete block changed
        bool luce;                   // the span's length changed in the head
        int pagine;                  // file pages those bytes lie on
    } casi[] = {
        {"nulla", {}, false, 0},
        {"primo byte", {0}, false, 1},
        {"a cavallo di due pagine", {590, 591}, false, 2},
        {"ultimo byte", {283006}, false, 1},
        {"testa e sparsi", {10, 100000, 200000}, true, 3},
    };
    uint8_t valore = 1;
    for (const auto& k : casi) {
        SCOPED_TRACE(k.nome);
        for (int64_t j : k.blocco)
            c[1]->Mat_CA.Norm.Set<uint8_t>(static_cast<std::size_t>(j), valore);
        if (k.luce)
            c[1]->Luce += 1.0f;
        ++valore;
        auto atteso = contenuto();
        const auto nuovo = bytes(*c[1]);
        std::copy(nuovo.begin(), nuovo.end(), atteso.begin() + p1);
        const int64_t prima = blocchi();
        c[1]->FileWrite(1);
        EXPECT_EQ(TCampata::File().PosizioneLettura(1), p1);
        EXPECT_TRUE(contenuto() == atteso);
        EXPECT_LE(blocchi() - prima, 8 * k.pagine);
        std::set<int64_t> pagine;
        for (int64_t j : k.blocco)
            pagine.insert((p1 + Testa + j) / 4096);
        if (k.luce)
            pagine.insert((p1 + 13) / 4096);
        EXPECT_EQ(static_cast<int>(pagine.size()), k.pagine);
    }
    // The bytes on file as the record's reader took them stand for the
    // file: an image taken where the record lies is what the rewrite
    // compares with (an image that does not match the file shows it: the
    // page it claims already written is left as it is); one of another
    // place is not used.
    {
        Svuota();
        vantor::TFlussoFile s(File(".Campate"), vantor::TFlussoFile::Modo::Leggi);
        s.Posiziona(p1);
        auto letto = std::make_unique<TCampata>();
        letto->LeggiCorpoInNuovo(s, false);
        TImmagineRecord img;
        PrendiImmagineRecord(s, p1, img);
        ASSERT_EQ(img.Posizione, p1);
        EXPECT_TRUE(img.Byte == bytes(*c[1]));
        const std::size_t j = 150000;
        img.Byte[Testa + j] = 77;
        c[1]->Mat_CA.Norm.Set<uint8_t>(j, 77);
        const auto prima = contenuto();
        c[1]->FileWrite(1, false, &img);
        EXPECT_TRUE(contenuto() == prima);
        img.Posizione = p1 + 1;
        auto atteso = prima;
        atteso[static_cast<std::size_t>(p1 + Testa) + j] = 77;
        c[1]->FileWrite(1, false, &img);
        EXPECT_TRUE(contenuto() == atteso);
    }
    // The last record rewritten shorter (one member fewer) and a new one
    // past the end: each as a whole write.
    c[2]->Aste = Lista(1);
    c[2]->Mat_CA.Norm.Set<uint8_t>(5, 9);
    const int64_t p2 = TCampata::File().PosizioneLettura(2);
    auto atteso = contenuto();
    auto nuovo = bytes(*c[2]);
    std::copy(nuovo.begin(), nuovo.end(), atteso.begin() + p2);
    c[2]->FileWrite(2);
    EXPECT_TRUE(contenuto() == atteso);
    c[0]->FileWrite(3);
    nuovo = bytes(*c[0]);
    atteso.insert(atteso.end(), nuovo.begin(), nuovo.end());
    // The slot table gains the new record: the records after it compared.
    const auto dopo = contenuto();
    ASSERT_EQ(dopo.size(), atteso.size());
    EXPECT_TRUE(std::equal(dopo.begin() + 80008, dopo.end(), atteso.begin() + 80008));
    auto l = std::make_unique<TCampata>();
    l->FileRead(1);
    EXPECT_EQ(bytes(*l), bytes(*c[1]));
}

TEST_F(RecordCampate, PayloadConAltreSezioniRifiutato)
{
    auto c = Campata(MatLegno, 0);
    c->Mat_LE.Slu.Eseguita = true;
    c->Mat_LE.Slu.Inp_Geom.Sez.resize(1);
    c->Mat_LE.Slu.Inp_Az.StatiSez.resize(1);
    c->Mat_LE.Slu.Risultati.SetCompletata(true);
    c->FileWrite(0);
    auto l = std::make_unique<TCampata>();
    l->FileRead(0);
    EXPECT_TRUE(l->Mat_LE.Slu.Risultati.Completata());
    EXPECT_EQ(l->Mat_LE.Slu.Inp_Geom.NumSez(), 1);
    c->Mat_LE.Slu.Inp_Geom.Sez.resize(3);
    c->Mat_LE.Slu.Inp_Az.StatiSez.resize(3);
    EXPECT_THROW(c->FileWrite(0), vantor::EMovra);
}

TEST_F(RecordCampate, ClassificazioneEMomentiResistenti)
{
    auto c = Campata(MatLegno, 0);
    c->Forma = u'Z';
    EXPECT_TRUE(c->ePrem());
    EXPECT_TRUE(c->ePremoTbs());
    EXPECT_FALSE(c->eSer());
    double mx = 5, my = 5, rx = 7, ry = 8;
    c->LeggeMomentiResistenti(true, mx, my, rx, ry);
    EXPECT_EQ(mx, 0);
    EXPECT_EQ(my, 0);
    EXPECT_EQ(rx, 7);
    EXPECT_EQ(ry, 8);
    c->Mater = MatCA;
    c->Mat_CA.V().Set<float>(TCampata_Mat_CA::MomResEstrmiTrave + 8, 11.0f);
    c->Mat_CA.V().Set<float>(TCampata_Mat_CA::MomResEstrmiTrave + 12, 12.0f);
    c->LeggeMomentiResistenti(false, mx, my, rx, ry);
    EXPECT_EQ(mx, 11);
    EXPECT_EQ(my, 12);
    EXPECT_FALSE(c->eDiAccoppiamento());
    c->Mat_CA.TraAccB().SetBool(TCampata_Mat_CA_Nor_TraAcc::Valida, true);
    EXPECT_TRUE(c->eDiAccoppiamento());
}

TEST_F(RecordCampate, AzzeramentoCalcestruzzo)
{
    auto c = Campata(MatCA, 0);
    auto v = c->Mat_CA.V();
    v.Set<float>(TCampata_Mat_CA::MomResEstrmiTrave, 3.0f);
    c->Mat_CA.CedSLD().SetB(TCedimentoSLD::Cod_sld, 2);
    c->Mat_CA.PortFond(1).SetB(5, 1);
    c->Mat_CA.RisSchiaccB().SetB(0, 1);
    c->Mat_CA.PreFle(0).SetB(0, 1);
    c->Mat_CA.Taglio(2).SetB(0, 1);
    c->Mat_CA.TraAccB().SetB(0, 1);
    c->AzzeraRisultatiVerifiche();
    EXPECT_EQ(v.Get<float>(TCampata_Mat_CA::MomResEstrmiTrave), 3.0f);
    EXPECT_EQ(c->Mat_CA.CedSLD().B(TCedimentoSLD::Cod_sld), 2);
    EXPECT_EQ(c->Mat_CA.PortFond(1).B(5), 1);
    EXPECT_EQ(c->Mat_CA.RisSchiaccB().B(0), 1);
    EXPECT_EQ(c->Mat_CA.PreFle(0).B(0), 0);
    EXPECT_EQ(c->Mat_CA.Taglio(2).B(0), 0);
    EXPECT_EQ(c->Mat_CA.TraAccB().B(0), 0);
    EXPECT_EQ(c->Mat_CA.SleB().Comb(1).Get<float>(TCampataSLErfq::CedMaggioreTot), std::numeric_limits<float>::lowest());
    EXPECT_FALSE(c->PGALamda_Slv.Trovata());
    EXPECT_EQ(c->EsitoVerifica, EV_None);
}

namespace {
// Check sections of given bars of one limit state, `n` of them.
TSezioniBarreCampata SezioniBarre(int n, float a1)
{
    TSezioniBarreCampata b;
    b.a1 = a1;
    for (int i = 0; i < n; ++i) {
        TSezioneBarreCampata z;
        z.x = 12.5f * i;
        z.Tipo = static_cast<uint8_t>(i % 7);
        z.NInf = static_cast<int16_t>(4 + i), z.NSup = -2;
        z.DiamInf = 16, z.DiamSup = 20;
        z.AsInf = 8.04f, z.AsSup = 3.5f + i;
        z.MEdPos = 1000.0f * i, z.MRdPos = 2e6f, z.MEdNeg = -3e5f, z.MRdNeg = -7e5f;
        z.CombPos = i, z.CombNeg = -1;
        z.VEd = 10625, z.VRd = 31000.5f;
        z.Coeff = 2.0f - 0.1f * static_cast<float>(i), z.NEd = -12.5f, z.MEd = -3e5f, z.MRd = 7e5f;
        z.Combinazione = 2 * i;
        b.Sezioni.push_back(z);
    }
    return b;
}
// Where a concrete span's block starts on file (record `k` of `nAste` members).
int64_t InizioBlocco(int64_t k, int nAste)
{
    return TCampata::File().PosizioneLettura(k) + 395 + (nAste == 0 ? 4 : 4 + 23 * nAste + 8 * (nAste + 1));
}
} // namespace

// The check sections of a span's given bars follow its concrete block on
// file, marked in the block's unused single, when a limit state has any:
// read back as written, the reader's pass over the record ending where the
// read ends; the span grows on a rewrite with more of them (it moves to
// the file's end, the record after it untouched) and is written as the old
// layout again, in place, once it has none.
TEST_F(RecordCampate, SezioniDelleBarreDateDopoIlBlocco)
{
    TCampata::FileApri(true);
    auto c = Campata(MatCA, 2);
    c->Mat_CA.V().Set<float>(TCampata_Mat_CA::MomResEstrmiTrave + 8, 123.5f);
    c->Mat_CA.SezioniBarre[0] = SezioniBarre(3, 51.75f);
    c->Mat_CA.SezioniBarre[2] = SezioniBarre(1, 40.0f);
    EXPECT_TRUE(c->Mat_CA.HaSezioniBarre());
    c->FileWrite(0);
    Campata(MatCA, 0)->FileWrite(1);
    // Each state: count, places, a1, then 128 places of 77 bytes.
    const int64_t dim0 = 80008 + 283476 + 3 * (2 + 2 + 4 + 128 * 77);
    ASSERT_EQ(TSezioneBarreCampata::DimFile, 77u);
    EXPECT_EQ(TCampata::File().PosizioneLettura(1), dim0);

    auto l = std::make_unique<TCampata>();
    l->FileRead(0);
    EXPECT_EQ(l->Mat_CA.SezioniBarre, c->Mat_CA.SezioniBarre);
    EXPECT_EQ(l->Mat_CA.Norm, c->Mat_CA.Norm);
    EXPECT_EQ(l->Mat_CA.V().Get<uint32_t>(TCampata_Mat_CA::SfasaSez_NONUSATO), 0u);
    ASSERT_NE(l->Mat_CA.SezioniBarre[0].Governante(), nullptr);
    EXPECT_FLOAT_EQ(l->Mat_CA.SezioniBarre[0].Governante()->x, 25.0f);
    EXPECT_EQ(l->Mat_CA.SezioniBarre[1].Governante(), nullptr);
    {
        Svuota();
        vantor::TFlussoFile s(File(".Campate"), vantor::TFlussoFile::Modo::Leggi);
        const int64_t p = TCampata::File().PosizioneLettura(0);
        s.Posiziona(p);
        std::make_unique<TCampata>()->LeggiCorpo(s, false);
        EXPECT_EQ(s.Posizione(), dim0);
        s.Posiziona(p);
        std::make_unique<TCampata>()->PassaCorpo(s, false, true);
        EXPECT_EQ(s.Posizione(), dim0);
        // The mark as the block holds it on file.
        s.Posiziona(InizioBlocco(0, 2) + static_cast<int64_t>(TCampata_Mat_CA::SfasaSez_NONUSATO));
        EXPECT_EQ(s.LeggiCardinal(), TCampata_Mat_CA::MarcaSezioniBarre);
    }

    // A few more sections: in their places, the span where it was.
    c->Mat_CA.SezioniBarre[1] = SezioniBarre(29, 51.75f);
    c->FileWrite(0);
    EXPECT_EQ(TCampata::File().PosizioneLettura(0), 80008);
    EXPECT_EQ(TCampata::File().PosizioneLettura(1), dim0);
    l->FileRead(0);
    EXPECT_EQ(l->Mat_CA.SezioniBarre, c->Mat_CA.SezioniBarre);
    // More than their places hold: the span moves to the file's end.
    c->Mat_CA.SezioniBarre[1] = SezioniBarre(129, 51.75f);
    c->FileWrite(0);
    EXPECT_GT(TCampata::File().PosizioneLettura(0), TCampata::File().PosizioneLettura(1));
    l->FileRead(0);
    EXPECT_EQ(l->Mat_CA.SezioniBarre, c->Mat_CA.SezioniBarre);
    auto secondo = std::make_unique<TCampata>();
    secondo->FileRead(1);
    EXPECT_FALSE(secondo->Mat_CA.HaSezioniBarre());
    EXPECT_EQ(secondo->Mat_CA.Norm, Campata(MatCA, 0)->Mat_CA.Norm);

    // None left (a check without given bars): in place, the old layout.
    const int64_t dove = TCampata::File().PosizioneLettura(0), dim = Dim(".Campate");
    c->AzzeraRisultatiVerifiche();
    EXPECT_FALSE(c->Mat_CA.HaSezioniBarre());
    c->FileWrite(0);
    EXPECT_EQ(TCampata::File().PosizioneLettura(0), dove);
    EXPECT_EQ(Dim(".Campate"), dim);
    l->FileRead(0);
    EXPECT_FALSE(l->Mat_CA.HaSezioniBarre());
    {
        Svuota();
        vantor::TFlussoFile s(File(".Campate"), vantor::TFlussoFile::Modo::Leggi);
        s.Posiziona(InizioBlocco(0, 2) + static_cast<int64_t>(TCampata_Mat_CA::SfasaSez_NONUSATO));
        EXPECT_EQ(s.LeggiCardinal(), 0u);
        s.Posiziona(dove);
        std::make_unique<TCampata>()->PassaCorpo(s, false, true);
        EXPECT_EQ(s.Posizione(), dove + 283476);
    }
    TCampata::FileChiudi();
}

// A span of the layout before the sections were kept: its block's unused
// single holding what an older writer left there (here 1.0), it reads with
// no sections and the rest of its block as written. A damaged count of
// sections is refused, and the record read into stays as it was.
TEST_F(RecordCampate, VecchiaVersioneESezioniDanneggiate)
{
    TCampata::FileApri(true);
    auto vecchia = Campata(MatCA, 2);
    vecchia->Mat_CA.Norm.Set<uint8_t>(TCampata_Mat_CA::Dimensione - 1, 0xAB);
    vecchia->FileWrite(0);
    auto nuova = Campata(MatCA, 0);
    nuova->Mat_CA.SezioniBarre[0] = SezioniBarre(2, 30.0f);
    nuova->FileWrite(1);
    const int64_t blocco0 = InizioBlocco(0, 2), blocco1 = InizioBlocco(1, 0);
    EXPECT_EQ(TCampata::File().PosizioneLettura(1) - TCampata::File().PosizioneLettura(0), 283476);
    TCampata::FileChiudi();
    {
        vantor::TFlussoFile s(File(".Campate"), vantor::TFlussoFile::Modo::LeggiScrivi);
        s.Posiziona(blocco0 + static_cast<int64_t>(TCampata_Mat_CA::SfasaSez_NONUSATO));
        s.ScriviSingle(1.0f);
        // The first state's count of the second span, past the most kept.
        s.Posiziona(blocco1 + static_cast<int64_t>(TCampata_Mat_CA::Dimensione));
        s.ScriviWord(static_cast<uint16_t>(TCampata_Mat_CA::MaxSezioniBarre + 1));
    }
    auto r = std::make_unique<TCampata>();
    r->FileRead(0);
    EXPECT_EQ(r->Mater, MatCA);
    EXPECT_FALSE(r->Mat_CA.HaSezioniBarre());
    EXPECT_EQ(r->Mat_CA.Norm.Get<uint8_t>(TCampata_Mat_CA::Dimensione - 1), 0xAB);
    EXPECT_EQ(r->Aste, vecchia->Aste);
    EXPECT_THROW(r->FileRead(1), vantor::EFileDanneggiato);
    EXPECT_EQ(r->Aste, vecchia->Aste);
    EXPECT_EQ(r->Mat_CA.Norm.Get<uint8_t>(TCampata_Mat_CA::Dimensione - 1), 0xAB);
    TCampata::FileChiudi();
}

// A run writes every span first without the sections of its given bars and
// then, span by span, with them: each grows by three states' places
// (3 × (8 + 128 × 77) = 29 592 bytes) past its 283 476. A span grown goes
// where the ones grown before it left their places, so four spans checked
// one after another, either way, leave less than one old place unused
// instead of four; every span reads back as last written, also after the
// file is opened again.
TEST_F(RecordCampate, CampateCresciuteRiusanoIPostiLasciati)
{
    constexpr int64_t I = 80008, A = 283476, S = 3 * (8 + 128 * 77);
    struct TCaso {
        const char* nome;
        std::vector<int> ordine;
        std::vector<int64_t> posti; // where each span starts, by hand
        int64_t dimensione;
    };
    // In order: 0 to the end (I + 4A); 1 into [I, I + 2A), 0's place and
    // its own, from the start; 2 into [I + A + S, I + 3A), 3 into
    // [I + 2A + 2S, I + 4A): A − 3S = 194 700 bytes left.
    // Backwards: 3, the file's last, grows in place; 2 goes to the end
    // (I + 4A + S); 1 into [I + A, I + 3A) up to its end, 0 into
    // [I, I + 2A − S) likewise: A − 2S = 224 292 left.
    // Out of order: 0 and then 2 to the end, 1 into [I, I + 3A), 3 into
    // [I + A + S, I + 4A): 2A − 2S = 507 768 left.
    // Sizes: I + 5A + S, I + 5A + 2S, I + 6A + 2S (compact: I + 4A + 4S =
    // 1 332 280); each at the end of the file would have made I + 8A + 4S.
    const std::vector<TCaso> casi{
        {"in ordine", {0, 1, 2, 3}, {I + 4 * A, I, I + A + S, I + 2 * A + 2 * S}, 1526980},
        {"a ritroso", {3, 2, 1, 0}, {I + A - 2 * S, I + 2 * A - S, I + 4 * A + S, I + 3 * A}, 1556572},
        {"alternato", {0, 2, 1, 3}, {I + 4 * A, I, I + 5 * A + S, I + A + S}, 1840048},
    };
    for (const auto& caso : casi) {
        SCOPED_TRACE(caso.nome);
        TCampata::FileApri(true);
        for (int k = 0; k < 4; ++k) {
            auto c = Campata(MatCA, 2);
            c->Luce = 100.0f + static_cast<float>(k);
            c->FileWrite(k);
        }
        ASSERT_EQ(Dim(".Campate"), I + 4 * A);
        for (int k : caso.ordine) {
            auto c = std::make_unique<TCampata>();
            c->FileRead(k);
            c->Mat_CA.SezioniBarre[0] = SezioniBarre(3 + k, 50.0f + static_cast<float>(k));
            c->Mat_CA.SezioniBarre[2] = SezioniBarre(1, 40.0f);
            c->FileWrite(k);
        }
        for (int k = 0; k < 4; ++k)
            EXPECT_EQ(TCampata::File().PosizioneLettura(k), caso.posti[static_cast<std::size_t>(k)]) << k;
        EXPECT_EQ(Dim(".Campate"), caso.dimensione);
        EXPECT_LT(Dim(".Campate"), 2466184);
        for (int pass = 0; pass < 2; ++pass) {
            SCOPED_TRACE(pass == 0 ? "aperto" : "riaperto");
            for (int k = 0; k < 4; ++k) {
                auto l = std::make_unique<TCampata>();
                l->FileRead(k);
                EXPECT_FLOAT_EQ(l->Luce, 100.0f + static_cast<float>(k));
                ASSERT_EQ(l->Mat_CA.SezioniBarre[0].Sezioni.size(), static_cast<std::size_t>(3 + k));
                EXPECT_EQ(l->Mat_CA.SezioniBarre[0], SezioniBarre(3 + k, 50.0f + static_cast<float>(k)));
                EXPECT_EQ(l->Mat_CA.SezioniBarre[2], SezioniBarre(1, 40.0f));
                EXPECT_TRUE(l->Mat_CA.SezioniBarre[1].Sezioni.empty());
            }
            TCampata::FileChiudi();
            TCampata::FileApri(false);
        }
        // Opened again, nothing is known free: a span growing once more
        // goes to the end, the others stay where they were.
        auto c = std::make_unique<TCampata>();
        c->FileRead(1);
        c->Mat_CA.SezioniBarre[1] = SezioniBarre(200, 30.0f);
        c->FileWrite(1);
        EXPECT_EQ(TCampata::File().PosizioneLettura(1), caso.dimensione);
        for (int k : {0, 2, 3})
            EXPECT_EQ(TCampata::File().PosizioneLettura(k), caso.posti[static_cast<std::size_t>(k)]) << k;
        auto l = std::make_unique<TCampata>();
        l->FileRead(1);
        EXPECT_EQ(l->Mat_CA.SezioniBarre[1].Sezioni.size(), 200u);
        l->FileRead(2);
        EXPECT_EQ(l->Mat_CA.SezioniBarre[0], SezioniBarre(5, 52.0f));
        TCampata::FileChiudi();
    }
}
