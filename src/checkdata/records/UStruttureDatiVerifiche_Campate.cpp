// Beam-span record, its file and its outcome rules; the result blocks of the
// concrete blocks shared with columns.
#include <algorithm>
#include <limits>

#include "checkdata/records/UStruttureDatiVerifiche.h"
#include "checkdata/records/ULetturaRecordPreso.h"
#include "checkdata/records/UStruttureDatiVerifiche_Punti.h"

namespace checkdata {

using vantor::TFlusso;


// ---------------------------------------------------------------------------
// Block outcomes.

bool TAstaTaglio_Frp::EsitoVerifiche() const
{
    return !Bool(Eseguita) || B(codeY) + B(codeZ) == 0;
}

bool TAstaTaglio_Cam::EsitoVerifiche() const
{
    return !Bool(Eseguita) || B(codeY) + B(codeZ) == 0;
}

bool TCampataRisSchiaccAx::EsitoVerifiche() const
{
    for (std::size_t e : {std::size_t{0}, DimEntry})
        if (Bool(e + OffEseguita) && !Bool(e + OffEsito))
            return false;
    return true;
}

bool TCampata_Mat_CA_Nor_TraAcc::EsitoVerifiche() const
{
    if (!(Bool(Valida) && Bool(VerEseguita)))
        return true;
    // The result record's outcome and its geometry and shear codes; the
    // advice code after them (a beam that need not be a coupling beam) does
    // not fail the check, and the words before them are VEd, VRd and their
    // ratio, not codes.
    for (std::size_t o : {12, 16, 20})
        if (Get<int32_t>(VerDatiOut + o) != 0)
            return false;
    return true;
}

bool TCampataPreFleSLU::EsitoVerifiche() const
{
    if (!Bool(Eseguita))
        return true;
    int n = 0;
    for (int b : {1, 3, 5, 6, 7, 8, 9, 10, 44, 63, 64})
        n += CodiceSlu(b);
    if (Bool(VerCapDefDs) && !Bool(VerCapDefDs + 1))
        ++n;
    return n == 0;
}

bool TCampataTaglioSLU::EsitoVerifiche() const
{
    int n = 0;
    auto tutti = [&](std::initializer_list<std::size_t> l) {
        for (std::size_t o : l)
            if (!Bool(o))
                return false;
        return true;
    };
    const bool tuttiFrp = tutti({Frp_Ei, Frp_Ef, Frp_EMez});
    const bool tuttiCam = tutti({Cam_Ei, Cam_Ef, Cam_EMez});
    if (Bool(Eseguita) && !tuttiFrp && !tuttiCam)
        for (std::size_t o : {EsitoVerificaTaglio, EsitoVerificaTorsione, EsitoVerificaTagTors, EsitoVerificaTaglio_Sis,
                              EsitoVerificaTaglio_sld, EsitoVerificaTorsione_sld, EsitoVerificaTagTors_sld,
                              EsitoVerificaTaglio_sld_Sis})
            n += B(o);
    if (Bool(VerDuttilita) && !Bool(VerDuttilita + 48))
        ++n;
    for (std::size_t o : {Frp_Ei, Frp_EMez, Frp_Ef})
        if (!Frp(o).EsitoVerifiche())
            ++n;
    for (std::size_t o : {Cam_Ei, Cam_EMez, Cam_Ef, Cam_Ei_Ciclico, Cam_EMez_Ciclico, Cam_Ef_Ciclico})
        if (!Cam(o).EsitoVerifiche())
            ++n;
    return n == 0;
}

bool TCampataSLErfq::Tens_EsitoVerifica(int ind) const
{
    if (ind < 0 || ind > 2)
        vantor::LanciaRangeError(ind, 0, 2);
    return RapportoSleSuperato(Get<float>(Tensioni + 40 * static_cast<std::size_t>(ind) + 28));
}

bool TCampataSLErfq::Fess_EsitoVerifica(int ind) const
{
    if (ind < 0 || ind > 2)
        vantor::LanciaRangeError(ind, 0, 2);
    return RapportoSleSuperato(Get<float>(Fessurazione + 28 * static_cast<std::size_t>(ind) + 20));
}

TCampataSLErfq TCampataSLE::Comb(int i) const
{
    if (i < 0 || i > 2)
        vantor::LanciaRangeError(i, 0, 2);
    return TCampataSLErfq(data() + 286 * static_cast<std::size_t>(i));
}

bool TCampataSLE::EsitoVerifiche() const
{
    int n = 0;
    for (int ind = 0; ind < 3; ++ind) {
        for (int c = 0; c < 3; ++c)
            if (Comb(c).Bool(TCampataSLErfq::Tens_Eseguita) && !Comb(c).Tens_EsitoVerifica(ind))
                ++n;
        for (int c = 0; c < 3; ++c)
            if (Comb(c).Bool(TCampataSLErfq::Fess_Eseguita) && !Comb(c).Fess_EsitoVerifica(ind))
                ++n;
    }
    for (int c = 0; c < 3; ++c) {
        const auto k = Comb(c);
        if (k.Bool(TCampataSLErfq::Defo_Eseguita))
            n += k.B(TCampataSLErfq::Defo);
        if (k.Bool(TCampataSLErfq::CedEseguito))
            n += k.B(TCampataSLErfq::CedCode);
    }
    return n == 0;
}

// ---------------------------------------------------------------------------
// Concrete block of a span.

const TSezioneBarreCampata* TSezioniBarreCampata::Governante() const
{
    const TSezioneBarreCampata* g = nullptr;
    for (const auto& z : Sezioni)
        if (!g || z.Coeff < g->Coeff)
            g = &z;
    return g;
}

bool TCampata_Mat_CA::HaSezioniBarre() const
{
    return std::any_of(SezioniBarre.begin(), SezioniBarre.end(),
                       [](const TSezioniBarreCampata& b) { return !b.Sezioni.empty(); });
}

namespace {

void ScriviSezioneBarre(TFlusso& s, const TSezioneBarreCampata& z)
{
    s.ScriviSingle(z.x);
    s.ScriviByte(z.Tipo);
    s.ScriviSmallInt(z.NInf);
    s.ScriviSmallInt(z.NSup);
    for (float v : {z.DiamInf, z.DiamSup, z.AsInf, z.AsSup, z.MEdPos, z.MRdPos, z.MEdNeg, z.MRdNeg})
        s.ScriviSingle(v);
    s.ScriviInteger(z.CombPos);
    s.ScriviInteger(z.CombNeg);
    for (float v : {z.VEd, z.VRd, z.Coeff, z.NEd, z.MEd, z.MRd})
        s.ScriviSingle(v);
    s.ScriviInteger(z.Combinazione);
}

TSezioneBarreCampata LeggiSezioneBarre(TFlusso& s)
{
    TSezioneBarreCampata z;
    z.x = s.LeggiSingle();
    z.Tipo = s.LeggiByte();
    z.NInf = s.LeggiSmallInt();
    z.NSup = s.LeggiSmallInt();
    for (float* v : {&z.DiamInf, &z.DiamSup, &z.AsInf, &z.AsSup, &z.MEdPos, &z.MRdPos, &z.MEdNeg, &z.MRdNeg})
        *v = s.LeggiSingle();
    z.CombPos = s.LeggiInteger();
    z.CombNeg = s.LeggiInteger();
    for (float* v : {&z.VEd, &z.VRd, &z.Coeff, &z.NEd, &z.MEd, &z.MRd})
        *v = s.LeggiSingle();
    z.Combinazione = s.LeggiInteger();
    return z;
}

// The count of a state's sections on file and the places kept for them,
// refused beyond the most a state keeps (a damaged record).
std::pair<std::size_t, std::size_t> LeggiNumeroSezioniBarre(TFlusso& s)
{
    const uint16_t n = s.LeggiWord(), posti = s.LeggiWord();
    if (n > TCampata_Mat_CA::MaxSezioniBarre || posti < n || posti > TCampata_Mat_CA::MaxSezioniBarre + 
                                                                          TCampata_Mat_CA::BloccoSezioniBarre)
        throw vantor::EFileDanneggiato("Record della campata danneggiato: " + std::to_string(n) +
                                       " sezioni di verifica delle barre date in " + std::to_string(posti) + " posti");
    return {n, posti};
}

} // namespace

void TCampata_Mat_CA::ScriveDati(TFlusso& s) const
{
    // The block with its mark (none: the unused single left 0, as every
    // version before wrote it), then each state's a1 and sections.
    const bool sezioni = HaSezioniBarre();
    s.ScriviBytes(Norm.data(), SfasaSez_NONUSATO);
    s.ScriviCardinal(sezioni ? MarcaSezioniBarre : 0);
    s.ScriviBytes(Norm.data() + SfasaSez_NONUSATO + 4, Dimensione - SfasaSez_NONUSATO - 4);
    if (!sezioni)
        return;
    for (const auto& b : SezioniBarre) {
        const std::size_t n = std::min(b.Sezioni.size(), MaxSezioniBarre);
        const std::size_t posti = PostiSezioniBarre(n);
        s.ScriviWord(static_cast<uint16_t>(n));
        s.ScriviWord(static_cast<uint16_t>(posti));
        s.ScriviSingle(b.a1);
        for (std::size_t i = 0; i < n; ++i)
            ScriviSezioneBarre(s, b.Sezioni[i]);
        s.ScriviZeri((posti - n) * TSezioneBarreCampata::DimFile);
    }
}

std::size_t TCampata_Mat_CA::PostiSezioniBarre(std::size_t n)
{
    return std::max<std::size_t>(1, (n + BloccoSezioniBarre - 1) / BloccoSezioniBarre) * BloccoSezioniBarre;
}

void TCampata_Mat_CA::LeggeDati(TFlusso& s)
{
    Norm.Leggi(s);
    for (auto& b : SezioniBarre)
        b = {};
    const bool marcato = V().Get<uint32_t>(SfasaSez_NONUSATO) == MarcaSezioniBarre;
    // The mark is the file's, not a value of the block: what is written
    // next follows the sections held then.
    V().Set<uint32_t>(SfasaSez_NONUSATO, 0);
    if (!marcato)
        return;
    for (auto& b : SezioniBarre) {
        const auto [n, posti] = LeggiNumeroSezioniBarre(s);
        b.a1 = s.LeggiSingle();
        b.Sezioni.reserve(n);
        for (std::size_t i = 0; i < n; ++i)
            b.Sezioni.push_back(LeggiSezioneBarre(s));
        // The places left empty passed over, their last byte read: a
        // record cut inside them fails here.
        if (posti > n) {
            s.Posiziona(s.Posizione() + static_cast<int64_t>((posti - n) * TSezioneBarreCampata::DimFile) - 1);
            uint8_t ultimo = 0;
            s.LeggiBytes(&ultimo, 1);
        }
    }
}

void TCampata_Mat_CA::PassaDati(TFlusso& s)
{
    const int64_t inizio = s.Posizione();
    s.Posiziona(inizio + static_cast<int64_t>(SfasaSez_NONUSATO));
    const uint32_t marca = s.LeggiCardinal();
    // Its last byte read: a record cut inside the block fails here with
    // the stream's own error, as reading the whole block would.
    s.Posiziona(inizio + static_cast<int64_t>(Dimensione) - 1);
    uint8_t ultimo = 0;
    s.LeggiBytes(&ultimo, 1);
    if (marca != MarcaSezioniBarre)
        return;
    for (int ls = 0; ls < 3; ++ls) {
        const auto posti = LeggiNumeroSezioniBarre(s).second;
        s.LeggiSingle();
        s.Posiziona(s.Posizione() + static_cast<int64_t>(posti * TSezioneBarreCampata::DimFile) - 1);
        s.LeggiBytes(&ultimo, 1);
    }
}

void TCampata_Mat_CA::Azzera()
{
    Norm.Azzera();
    for (auto& b : SezioniBarre)
        b = {};
}

TCampataPreFleSLU TCampata_Mat_CA::PreFle(int ls) const
{
    static constexpr std::size_t off[3] = {PreFleSLU, PreFleSLC, PreFleSLD};
    if (ls < 0 || ls > 2)
        vantor::LanciaRangeError(ls, 0, 2);
    return TCampataPreFleSLU(Norm.data() + off[ls]);
}

TCampataTaglioSLU TCampata_Mat_CA::Taglio(int ls) const
{
    static constexpr std::size_t off[3] = {TaglioSLU, TaglioSLC, TaglioSLD};
    if (ls < 0 || ls > 2)
        vantor::LanciaRangeError(ls, 0, 2);
    return TCampataTaglioSLU(Norm.data() + off[ls]);
}

TCampataPortFondAx TCampata_Mat_CA::PortFond(int ls) const
{
    static constexpr std::size_t off[3] = {PortFondSlu, PortFondSlc, PortFondSld};
    if (ls < 0 || ls > 2)
        vantor::LanciaRangeError(ls, 0, 2);
    return TCampataPortFondAx(Norm.data() + off[ls]);
}

bool TCampata_Mat_CA::EsitoVerifiche(bool valutazionePGA, bool consideraAncheIlTaglio, int soloBlocco) const
{
    const auto delBlocco = [&](int ls) { return soloBlocco < 0 || ls == soloBlocco; };
    int n = 0;
    for (int ls = 0; ls < 3; ++ls)
        if (delBlocco(ls) && !PreFle(ls).EsitoVerifiche())
            ++n;
    if (consideraAncheIlTaglio) {
        for (int ls = 0; ls < 3; ++ls)
            if (delBlocco(ls) && !Taglio(ls).EsitoVerifiche())
                ++n;
        // The coupling diagonals' record is the SLV design's.
        if (delBlocco(0) && !TraAccB().EsitoVerifiche())
            ++n;
    }
    if (!SleB().EsitoVerifiche())
        ++n;
    for (int ls = 0; ls < 3; ++ls)
        if (delBlocco(ls) && !PortFond(ls).EsitoVerifiche())
            ++n;
    if (!RisSchiaccB().EsitoVerifiche())
        ++n;
    if (valutazionePGA) {
        for (int ls = 0; ls < 2; ++ls) {
            if (!delBlocco(ls))
                continue;
            const auto p = PreFle(ls);
            if (p.Bool(TCampataPreFleSLU::VerCapDefDs) && !p.Bool(TCampataPreFleSLU::VerCapDefDs + 1))
                ++n;
        }
    }
    const auto ced = CedSLD();
    if (ced.Bool(TCedimentoSLD::eseguita))
        n += ced.B(TCedimentoSLD::Cod_sld);
    return n == 0;
}

void TCampata_Mat_CA::AzzeraRisultatiVerifiche()
{
    if (eSer() || eTbs())
        return;
    for (int ls = 0; ls < 3; ++ls) {
        PreFle(ls).Azzera();
        Taglio(ls).Azzera();
        SezioniBarre[static_cast<std::size_t>(ls)] = {};
    }
    SleB().Azzera();
    TraAccB().Azzera();
    for (int c = 0; c < 3; ++c) {
        const auto k = SleB().Comb(c);
        k.Set<float>(TCampataSLErfq::CedMaggioreTot, std::numeric_limits<float>::lowest());
        k.Set<float>(TCampataSLErfq::CedMinoreTot, 0.0f);
    }
}

// ---------------------------------------------------------------------------
// Span record.

void TCampata::ScriviCorpo(TScrittoreRecord& w, bool flagIgnoraOutput)
{
    TFlusso& s = w.Corpo;
    s.ScriviByte(TipoCampata);
    s.ScriviByte(Piano);
    s.ScriviSmallInt(Telaio);
    s.ScriviSmallInt(Travata);
    s.ScriviByte(Tipologia);
    s.ScriviWord(static_cast<uint16_t>(Forma));
    s.ScriviSingle(Cop);
    s.ScriviSingle(Luce);
    s.ScriviInteger(Ni);
    s.ScriviInteger(Nf);
    s.ScriviInteger(PNi);
    s.ScriviInteger(PNf);
    for (const auto* p : {&Pi, &Pf, &Pai, &Paf})
        ScriviPunto(s, *p);
    for (float v : {ConIn, ConFi, ConIn3D, ConFi3D})
        s.ScriviSingle(v);
    s.ScriviByte(NatPilIn);
    s.ScriviByte(NatPilFi);
    s.ScriviInteger(NumElemIn);
    s.ScriviInteger(NumElemFi);
    s.ScriviBoolean(CalcoloConcioSerIn);
    s.ScriviBoolean(CalcoloConcioSerFi);
    s.ScriviSingle(DeltaZi);
    s.ScriviSingle(DeltaZf);
    s.ScriviBoolean(UsaDistanzeStaffa);
    s.ScriviSingle(Dist3DPrimaStaffa);
    s.ScriviSingle(Dist3DUltimStaffa);
    s.ScriviBoolean(SpostaSollI);
    s.ScriviBoolean(SpostaSollF);
    Aste.FileWrite(s);
    s.ScriviByte(AndaturaO);
    s.ScriviByte(AndaturaV);
    s.ScriviByte(TipoElementoPGA);
    s.ScriviSingle(VerCapDefQ);
    for (const auto* l : {&PGALamda_Slv, &PGALamda_Slc, &PGALamda_SldRig, &PGALamda_Slo, &PGALamda_SldRes})
        l->Scrivi(s);
    s.ScriviByte(TipoElementoPGAInfo);
    for (bool b : {Esistente, SopraElevazione, AmplSollSovrElevEi, AmplSollSovrElevEf, PresPali, NervPlatea,
                   CollPlinti, Mensola})
        s.ScriviBoolean(b);
    // The outcome precedes the serviceability flags on disk.
    s.ScriviByte(EsitoVerifica);
    VerSle.Scrivi(s);
    s.ScriviByte(Mater);
    if (flagIgnoraOutput)
        return;
    switch (Mater) {
    case MatCA:
        Mat_CA.ScriveDati(s);
        // It grows when a check gives it more sections of its given bars
        // than the version on file holds.
        w.PuoCrescere = w.PuoCrescere || Mat_CA.HaSezioniBarre();
        break;
    case MatAcciaio:
        Mat_ME.ScriveDati(w);
        break;
    case MatLegno:
        Mat_LE.ScriveDati(w);
        break;
    default:
        break;
    }
}

void TCampata::LeggiIdentificativi(TFlusso& s)
{
    TipoCampata = s.LeggiByte();
    Piano = s.LeggiByte();
    Telaio = s.LeggiSmallInt();
    Travata = s.LeggiSmallInt();
    Tipologia = s.LeggiByte();
    Forma = static_cast<char16_t>(s.LeggiWord());
    Cop = s.LeggiSingle();
    Luce = s.LeggiSingle();
    Ni = s.LeggiInteger();
    Nf = s.LeggiInteger();
}

void TCampata::LeggiTesta(TFlusso& s)
{
    LeggiIdentificativi(s);
    PNi = s.LeggiInteger();
    PNf = s.LeggiInteger();
    for (auto* p : {&Pi, &Pf, &Pai, &Paf})
        *p = LeggiPunto(s);
    for (float* v : {&ConIn, &ConFi, &ConIn3D, &ConFi3D})
        *v = s.LeggiSingle();
    NatPilIn = s.LeggiByte();
    NatPilFi = s.LeggiByte();
    NumElemIn = s.LeggiInteger();
    NumElemFi = s.LeggiInteger();
    CalcoloConcioSerIn = s.LeggiBoolean();
    CalcoloConcioSerFi = s.LeggiBoolean();
    DeltaZi = s.LeggiSingle();
    DeltaZf = s.LeggiSingle();
    UsaDistanzeStaffa = s.LeggiBoolean();
    Dist3DPrimaStaffa = s.LeggiSingle();
    Dist3DUltimStaffa = s.LeggiSingle();
    SpostaSollI = s.LeggiBoolean();
    SpostaSollF = s.LeggiBoolean();
    Aste.FileRead(s);
    AndaturaO = s.LeggiByte();
    AndaturaV = s.LeggiByte();
    TipoElementoPGA = s.LeggiByte();
    VerCapDefQ = s.LeggiSingle();
    for (auto* l : {&PGALamda_Slv, &PGALamda_Slc, &PGALamda_SldRig, &PGALamda_Slo, &PGALamda_SldRes})
        l->Leggi(s);
    TipoElementoPGAInfo = s.LeggiByte();
    for (bool* b : {&Esistente, &SopraElevazione, &AmplSollSovrElevEi, &AmplSollSovrElevEf, &PresPali, &NervPlatea,
                    &CollPlinti, &Mensola})
        *b = s.LeggiBoolean();
    EsitoVerifica = s.LeggiByte();
    VerSle.Leggi(s);
    Mater = s.LeggiByte();
}

void TCampata::LeggiBloccoMateriale(TFlusso& s, bool conPayload)
{
    switch (Mater) {
    case MatCA:
        Mat_CA.LeggeDati(s);
        break;
    case MatAcciaio:
        Mat_ME.LeggeDati(s, conPayload);
        break;
    case MatLegno:
        Mat_LE.LeggeDati(s, conPayload);
        break;
    default:
        break;
    }
}

void TCampata::LeggiCorpo(TFlusso& s, bool flagIgnoraOutput, bool conPayload)
{
    LeggiTesta(s);
    if (flagIgnoraOutput)
        return;
    // Readers keep one record and read span after span into it: the blocks
    // of the materials this span is not made of are reset, so that none
    // carries another span's figures, nor the place of another steel or
    // timber span's results, which a rewrite of this one would follow.
    if (Mater != MatCA)
        Mat_CA.Azzera();
    if (Mater != MatAcciaio)
        Mat_ME.Clear();
    if (Mater != MatLegno)
        Mat_LE.Clear();
    LeggiBloccoMateriale(s, conPayload);
}

void TCampata::LeggiCorpoInNuovo(TFlusso& s, bool flagIgnoraOutput)
{
    LeggiTesta(s);
    if (!flagIgnoraOutput)
        LeggiBloccoMateriale(s, true);
}

namespace {
// A stream over a file that serves the reads of one record from the bytes
// taken from it at once (`byte`, from `inizio`). A read running past them
// takes the rest from the file and keeps it beside them, so that they stay
// the record's bytes from its start; a read elsewhere (a steel or timber
// span's results, placed apart) is the file's own. Every read short of the
// file's end fails on the file itself, with its own error.
class TFlussoRecordPreso : public TFlusso {
public:
    TFlussoRecordPreso(TFlusso& file, int64_t inizio, std::vector<uint8_t>& byte)
        : file_(file), inizio_(inizio), byte_(byte), pos_(inizio)
    {
    }
    void ScriviBytes(const void*, std::size_t) override
    {
        throw vantor::EMovra("Errore interno: scrittura su un record in lettura");
    }
    void LeggiBytes(void* dati, std::size_t n) override
    {
        const int64_t fine = inizio_ + static_cast<int64_t>(byte_.size());
        if (pos_ < inizio_ || pos_ > fine) {
            file_.Posiziona(pos_);
            file_.LeggiBytes(dati, n);
            pos_ += static_cast<int64_t>(n);
            return;
        }
        const auto dentro = static_cast<std::size_t>(fine - pos_);
        if (n > dentro) {
            const std::size_t prima = byte_.size();
            byte_.resize(prima + (n - dentro));
            try {
                file_.Posiziona(fine);
                file_.LeggiBytes(byte_.data() + prima, n - dentro);
            } catch (...) {
                byte_.resize(prima);
                throw;
            }
        }
        if (n > 0)
            std::memcpy(dati, byte_.data() + (pos_ - inizio_), n);
        pos_ += static_cast<int64_t>(n);
    }
    int64_t Posizione() const override { return pos_; }
    void Posiziona(int64_t pos) override
    {
        file_.Posiziona(pos);
        pos_ = pos;
    }
    int64_t Dimensione() const override { return file_.Dimensione(); }

private:
    TFlusso& file_;
    int64_t inizio_;
    std::vector<uint8_t>& byte_;
    int64_t pos_;
};
} // namespace

void LeggiCampataConImmagine(TCampata& c, TFlusso& s, int64_t p, TImmagineRecord& img)
{
    img.Posizione = 0;
    // A concrete span's record, its head with a few members, in one read;
    // what a longer record holds past it is read as it is reached.
    constexpr int64_t Stima = static_cast<int64_t>(TCampata_Mat_CA::Dimensione) + 4096;
    const int64_t presi = std::clamp<int64_t>(s.Dimensione() - p, 0, Stima);
    // The buffer an image of the caller's held before is kept as it is: the
    // read overwrites it, only what it gains is zeroed first.
    img.Byte.resize(static_cast<std::size_t>(presi));
    if (presi > 0) {
        s.Posiziona(p);
        s.LeggiBytes(img.Byte.data(), img.Byte.size());
    }
    TFlussoRecordPreso r(s, p, img.Byte);
    r.Posiziona(p);
    c.LeggiCorpoInNuovo(r, false);
    const int64_t fine = r.Posizione();
    s.Posiziona(fine);
    if (fine >= p && fine - p <= static_cast<int64_t>(img.Byte.size())) {
        img.Byte.resize(static_cast<std::size_t>(fine - p));
        img.Posizione = p;
    } else {
        PrendiImmagineRecord(s, p, img);
    }
}

void TCampata::PassaCorpo(TFlusso& s, bool flagIgnoraOutput, bool conPayload)
{
    LeggiTesta(s);
    if (flagIgnoraOutput)
        return;
    if (Mater == MatCA) {
        TCampata_Mat_CA::PassaDati(s);
        return;
    }
    LeggiBloccoMateriale(s, conPayload);
}

int64_t TCampata::FileSize()
{
    TAperturaAutomatica a(File());
    return File().Conteggio();
}

void TCampata::FileRead(int64_t numrec, bool flagIgnoraOutput)
{
    TAperturaAutomatica a(File());
    const int64_t p = File().PosizioneLettura(numrec);
    if (p == 0)
        return;
    // The trial read only proves the record whole: a concrete span's block
    // is passed over there, and read once, into this record.
    LeggiRecordIntegro(
        *this, File().Flusso(), p,
        [flagIgnoraOutput](TCampata& prova, TFlusso& s) { prova.PassaCorpo(s, flagIgnoraOutput, true); },
        [flagIgnoraOutput](TCampata& c, TFlusso& s) { c.LeggiCorpo(s, flagIgnoraOutput); });
}

void TCampata::FileWrite(int64_t numrec, bool flagIgnoraOutput, const TImmagineRecord* suFile)
{
    TAperturaAutomatica a(File());
    TFileRisultati::ControllaIndice(numrec);
    TScrittoreRecord w;
    // The thread's own buffer, kept from one write to the next: a new one
    // of a concrete span's size is fresh memory the system hands over
    // zeroed page by page at every write.
    static thread_local std::vector<uint8_t> buffer;
    buffer.clear();
    w.Corpo.Dati().swap(buffer);
    struct TRestituisci {
        std::vector<uint8_t>& B;
        TScrittoreRecord& W;
        ~TRestituisci() { B.swap(W.Corpo.Dati()); }
    } restituisci{buffer, w};
    // Room for a concrete span's block at once, not grown by doubling.
    if (!flagIgnoraOutput && Mater == MatCA)
        w.Corpo.Dati().reserve(TCampata_Mat_CA::Dimensione + 4096);
    ScriviCorpo(w, flagIgnoraOutput);
    ScriviRecordSerializzato(File(), numrec, w, [flagIgnoraOutput](TFlusso& s, int64_t p) {
        // The old version is read only to be measured: into a scratch record
        // of the thread's own, not a new one built and cleared at each write.
        static thread_local std::unique_ptr<TCampata> tmp;
        if (!tmp)
            tmp = std::make_unique<TCampata>();
        s.Posiziona(p);
        tmp->PassaCorpo(s, flagIgnoraOutput, false);
        return s.Posizione() - p;
    }, suFile);
}

void TCampata::Clear()
{
    RicostruisciRecord(*this);
    Mater = 0;
}

void TCampata::AzzeraRisultatiVerifiche()
{
    EsitoVerifica = EV_None;
    TipoElementoPGA = TEPGA_Non_Elaborato;
    for (auto* l : {&PGALamda_Slv, &PGALamda_Slc, &PGALamda_SldRig, &PGALamda_Slo, &PGALamda_SldRes})
        l->Azzera();
    switch (Mater) {
    case MatCA:
    case MatMuratura:
        Mat_CA.AzzeraRisultatiVerifiche();
        break;
    case MatAcciaio:
        Mat_ME.AzzeraRisultatiVerifiche();
        break;
    case MatLegno:
        Mat_LE.AzzeraRisultatiVerifiche();
        break;
    default:
        break;
    }
}

bool TCampata::EseguiVerificaTorsione() const
{
    if (Mater != MatCA)
        return false;
    return PrefEseguiVerificaTorsioneTraveCA() || Mat_CA.V().Bool(TCampata_Mat_CA::EseguiVerificaTorsione);
}

void TCampata::LeggeMomentiResistenti(bool nodoIniziale, double& momX, double& momY, double& rplX, double& rplY,
                                      TMomentiAcciaio momentiAcciaio, void* ctx) const
{
    switch (Mater) {
    case MatCA:
    case MatMuratura: {
        const std::size_t o = TCampata_Mat_CA::MomResEstrmiTrave + (nodoIniziale ? 0 : 8);
        momX = Mat_CA.V().Get<float>(o);
        momY = Mat_CA.V().Get<float>(o + 4);
        break;
    }
    case MatAcciaio:
        if (!momentiAcciaio)
            throw vantor::ESituazioneNonPrevista("momenti resistenti di una campata in acciaio senza il modello");
        momentiAcciaio(Tipologia, momX, momY, rplX, rplY, ctx);
        break;
    case MatLegno:
        momX = 0;
        momY = 0;
        break;
    default:
        break;
    }
}

bool TCampata::EsitoVerifiche(const TDatiModelloVerifiche& modello, bool consideraAncheIlTaglio) const
{
    switch (Mater) {
    case MatCA:
    case MatMuratura:
        if (eSer())
            return true;
        return Mat_CA.EsitoVerifiche(modello.ValutazionePGA, consideraAncheIlTaglio);
    case MatAcciaio:
        return EsitoVerificheAcciaio(Mat_ME);
    case MatLegno:
        return EsitoVerificheLegno(Mat_LE);
    default:
        return false;
    }
}

bool TCampata::EsistonoSegnalazioniCampata() const
{
    if ((Mater != MatCA && Mater != MatMuratura) || eSer())
        return false;
    const auto p = Mat_CA.PreFle(0);
    const auto t = Mat_CA.Taglio(0);
    int s = 0;
    for (int b : {0, 14, 16, 17, 18})
        s += p.CodiceSlu(b);
    s += t.B(TCampataTaglioSLU::WarnVerificaTaglio) + t.B(TCampataTaglioSLU::WarnVerificaTaglio_sld);
    const auto ta = Mat_CA.TraAccB();
    if (ta.Bool(TCampata_Mat_CA_Nor_TraAcc::Valida) && ta.Bool(TCampata_Mat_CA_Nor_TraAcc::VerEseguita))
        return s > 0 || ta.Avvisi() > 0;
    return s > 0;
}

} // namespace checkdata
