// Column record, its two files and its outcome rules.
#include <algorithm>
#include <limits>

#include "checkdata/records/UStruttureDatiVerifiche.h"
#include "checkdata/records/UEsitoFlag.h"
#include "checkdata/records/UStruttureDatiVerifiche_Punti.h"

namespace checkdata {

using vantor::TFlusso;


// ---------------------------------------------------------------------------
// Block outcomes.

bool TColonnaPreFleSLU::SezioneScritta(std::size_t base, int k) const
{
    // A section number outside 0 to 2 would make the scan read bytes that belong to other data.
    if (k < 0 || k > 2)
        vantor::LanciaRangeError(k, 0, 2);
    // Each section takes 140 bytes from base on, so k = 2 looks at bytes base + 280 to base + 419.
    // One byte other than 0 is enough to call the section written, so results have to be zeroed
    // before a new run.
    const uint8_t* e = data() + base + 140 * static_cast<std::size_t>(k);
    return std::any_of(e, e + 140, [](uint8_t b) { return b != 0; });
}

// Adds up codes and failures, and the block passes only if the total stays 0. Codes 11, 12, 62 and
// 63 are not in the list because TColonna::EsitoVerifiche adds them on request; it also handles
// code 13, which may hold a mere warning.
bool TColonnaPreFleSLU::EsitoVerifiche() const
{
    // A block that was not run passes, so a caller that must tell "passed" from "not run" has to
    // test Eseguita itself.
    if (!Bool(Eseguita))
        return true;
    int n = 0;
    for (int b : {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 44, 64, 67})
        n += CodiceSlu(b);
    // The deformation-capacity outcome counts whether or not it was run.
    if (!Bool(VerCapDefDs + 1))
        ++n;
    // The ductility part has its own run flag at offset 48 and its outcome at 56. The outcome is
    // judged only where the flag is set.
    if (Bool(VerDuttilita + 48) && !FlagSuperata(B(VerDuttilita + 56)))
        ++n;
    return n == 0;
}

// Eseguita guards only the sum of the outcome bytes; the ductility, Frp and Cam parts are judged
// either way. TColonna::EsitoVerifiche therefore tests Eseguita before it asks for this outcome.
bool TColonnaTaglioSLU::EsitoVerifiche() const
{
    int n = 0;
    if (Bool(Eseguita))
        for (std::size_t o : {EsitoVerificaTaglio, EsitoVerificaTorsione, EsitoVerificaTagTors, EsitoVerificaTaglio_Sis,
                              EsitoVerificaTaglio_sld, EsitoVerificaTorsione_sld, EsitoVerificaTagTors_sld,
                              EsitoVerificaTaglio_sld_Sis})
            n += B(o);
    // Here the first byte of the part is the run flag and the byte at 48 the outcome, unlike the
    // bending block, where 48 is the run flag.
    if (Bool(VerDuttilita) && !Bool(VerDuttilita + 48))
        ++n;
    for (std::size_t o : {Frp_Testa, Frp_Piede})
        if (!TAstaTaglio_Frp(data() + o).EsitoVerifiche())
            ++n;
    for (std::size_t o : {Cam_Testa, Cam_Piede, Cam_Testa_Ciclico, Cam_Piede_Ciclico})
        if (!TAstaTaglio_Cam(data() + o).EsitoVerifiche())
            ++n;
    return n == 0;
}

bool TColonnaSLE::SezioneScritta(bool fessure, std::size_t comb, int k) const
{
    if (k < 0 || k > 2)
        vantor::LanciaRangeError(k, 0, 2);
    if (comb > 2)
        vantor::LanciaRangeError(static_cast<int>(comb), 0, 2);
    // The two tables differ in the size of a section's entry, 28 bytes for cracking and 40 for
    // stresses. The 1 added below skips the run flag at the start of the combination: with fessure
    // false, comb 1 and k 2, the entry starts at Tensioni + DimTens + 81.
    const std::size_t dim = fessure ? 28 : 40;
    const uint8_t* e = data() + (fessure ? Fessurazioni + DimFess * comb : Tensioni + DimTens * comb) + 1 +
                       dim * static_cast<std::size_t>(k);
    return std::any_of(e, e + dim, [](uint8_t b) { return b != 0; });
}

// A combination takes part only if its run flag is set, and stresses and cracking have separate
// flags. Each pair of section and combination can add two failures, and a single one fails the
// check.
bool TColonnaSLE::EsitoVerifiche() const
{
    int n = 0;
    for (int i = 0; i < 3; ++i) {
        const std::size_t s = static_cast<std::size_t>(i);
        for (std::size_t k = 0; k < 3; ++k) {
            // The ends are always the check's; the middle only where it
            // wrote one.
            const std::size_t t = Tensioni + k * DimTens;
            // The ratio is at byte 28 of a stress entry and at byte 20 of a cracking entry.
            // TColonna::AzzeraRisultatiVerifiche writes its start value to the same places, so the
            // offsets must change together.
            if (Bool(t) && (i != 1 || SezioneScritta(false, k, i)) && !RapportoSleSuperato(Get<float>(t + 1 + 40 * s + 28)))
                ++n;
            const std::size_t f = Fessurazioni + k * DimFess;
            if (Bool(f) && (i != 1 || SezioneScritta(true, k, i)) && !RapportoSleSuperato(Get<float>(f + 1 + 28 * s + 20)))
                ++n;
        }
    }
    return n == 0;
}

// The Frp codes decide only when Frp is present and Cam is not. With both or neither, the outcome
// rests on the Arm and Cls codes in the two directions.
bool TNodoConfinato::EsitoVerifiche() const
{
    if (!Eseguita)
        return true;
    if (Frp.Presente && !Cam.Presente)
        return Frp.CodeEsitoGlobX + Frp.CodeEsitoGlobY == 0;
    return Arm.CodeSnt_X + Cls.CodeSnc_X + Arm.CodeSnt_Y + Cls.CodeSnc_Y == 0;
}

// ---------------------------------------------------------------------------
// Column blocks.

TColonnaPreFleSLU TColonna_Mat_CA::PreFle(int ls) const
{
    // The index ls is 0 for SLU, 1 for SLC and 2 for SLD, and Taglio and the loops in TColonna use
    // the same order. The result works on a pointer into Dati, so it must not outlive this record.
    static constexpr std::size_t off[3] = {PreFleSLU, PreFleSLC, PreFleSLD};
    if (ls < 0 || ls > 2)
        vantor::LanciaRangeError(ls, 0, 2);
    return TColonnaPreFleSLU(Dati.data() + off[ls]);
}

TColonnaTaglioSLU TColonna_Mat_CA::Taglio(int ls) const
{
    static constexpr std::size_t off[3] = {TaglioSLU, TaglioSLC, TaglioSLD};
    if (ls < 0 || ls > 2)
        vantor::LanciaRangeError(ls, 0, 2);
    return TColonnaTaglioSLU(Dati.data() + off[ls]);
}

TVista<TColonna_Mat_CA::DimCapDefPiede> TColonna_Mat_CA::CapDefPiede(int ls) const
{
    if (ls < 0 || ls > 2)
        vantor::LanciaRangeError(ls, 0, 2);
    // Unlike the two blocks above, the foot's data lies outside Dati, in one array for each ls.
    // That is why ScriveDati and LeggeDati handle it separately.
    return TVista<DimCapDefPiede>(CapDefPiedeDati[static_cast<std::size_t>(ls)].data());
}

namespace {
// The byte before the concrete data: 0 an ordinary section (files written
// before the foot's capacity data existed: nothing follows the block), 1 a
// composite section, 2 an ordinary section followed by the foot's data.
constexpr uint8_t ColonnaNormale = 0, ColonnaComposta = 1, ColonnaNormaleConPiede = 2;
} // namespace

// Writes the type byte, then DimComp or DimNorm bytes of Dati, then the three foot blocks if a
// byte in them is set. The length depends on the content, and LeggeDati works it out from the type
// byte alone.
void TColonna_Mat_CA::ScriveDati(TFlusso& s) const
{
    // A column without the foot's data is written as before, byte for byte.
    bool piede = false;
    for (const auto& p : CapDefPiedeDati)
        for (uint8_t b : p)
            piede = piede || b != 0;
    // The type byte has no value for a composite section with foot data, so in that case the foot
    // data is not stored.
    piede = piede && !SezComp;
    s.ScriviByte(SezComp ? ColonnaComposta : piede ? ColonnaNormaleConPiede : ColonnaNormale);
    s.ScriviBytes(Dati.data(), SezComp ? DimComp : DimNorm);
    if (piede)
        for (const auto& p : CapDefPiedeDati)
            s.ScriviBytes(p.data(), p.size());
}

void TColonna_Mat_CA::LeggeDati(TFlusso& s)
{
    const uint8_t tipo = s.LeggiByte();
    // Checked before a field changes: an unknown type gives no way to tell how many bytes follow.
    if (tipo > ColonnaNormaleConPiede)
        throw vantor::EMovra("Record della colonna danneggiato: tipo di sezione in calcestruzzo " +
                             std::to_string(tipo) + " sconosciuto");
    SezComp = tipo == ColonnaComposta;
    s.LeggiBytes(Dati.data(), SezComp ? DimComp : DimNorm);
    // For types 0 and 1 the foot blocks are zeroed, not left alone. Data from a column read
    // earlier into this object would otherwise stay and make the next ScriveDati of an ordinary
    // section choose type 2.
    for (auto& p : CapDefPiedeDati)
        if (tipo == ColonnaNormaleConPiede)
            s.LeggiBytes(p.data(), p.size());
        else
            p.fill(0);
}

void TColonna_Mat_CA::CopiaDa_TGRUFO_verifCOL(const quarnet::TGRUFO_verifCOL& d)
{
    const auto v = V();
    std::memcpy(Dati.data() + CAR, d.CAR.data(), quarnet::TGRUFO_CAR::Dimensione);
    // The number of sections comes from the input data in this record, not from d. It must fit
    // both the 12 places held here and the sections d really has: with n = 5 and three sections in
    // d, the error reports the range 0 to 3.
    const int n = v.B(DatInp + quarnet::TGRUFO::OffNumSez);
    if (n > 12 || static_cast<std::size_t>(n) > d.Sez.size())
        vantor::LanciaRangeError(n, 0, std::min<long long>(12, static_cast<long long>(d.Sez.size())));
    for (int i = 0; i < n; ++i)
        std::memcpy(Dati.data() + EC4_Colonna + DimRisSez * static_cast<std::size_t>(i), d.Sez[static_cast<std::size_t>(i)].data(), DimRisSez);
    // Each plate is four floats in a row, at 0, 4, 8 and 12. CopiaSu_TGRUFO_verifCOL reads them
    // back in this order, so the two loops must change together.
    for (auto [off, p] : {std::pair{PiastraTesta, &d.PiastraTesta}, std::pair{PiastraPiede, &d.PiastraPiede}}) {
        v.Set<float>(off, p->CLS_MxRd);
        v.Set<float>(off + 4, p->CLS_MyRd);
        v.Set<float>(off + 8, p->Mx);
        v.Set<float>(off + 12, p->My);
    }
    v.SetBool(VerCOLEffettuate, d.VerCOLEffettuate);
    v.Set<int32_t>(IdCC, d.IdCC);
    v.Set<int32_t>(CdErr, d.CdErr);
    v.Set<float>(fs, d.fs);
    v.SetBool(EsitoGenerale, d.EsitoGenerale);
}

void TColonna_Mat_CA::CopiaSu_TGRUFO_verifCOL(quarnet::TGRUFO_verifCOL& d) const
{
    const auto v = V();
    // Drops what an earlier column left in d before the fields are filled.
    d.Clear();
    const int n = v.B(DatInp + quarnet::TGRUFO::OffNumSez);
    if (n > 12)
        vantor::LanciaRangeError(n, 0, 12);
    std::memcpy(d.CAR.data(), Dati.data() + CAR, quarnet::TGRUFO_CAR::Dimensione);
    // The vector must have its n elements before memcpy writes into them.
    d.Sez.resize(static_cast<std::size_t>(n));
    for (int i = 0; i < n; ++i)
        std::memcpy(d.Sez[static_cast<std::size_t>(i)].data(), Dati.data() + EC4_Colonna + DimRisSez * static_cast<std::size_t>(i), DimRisSez);
    for (auto [off, p] : {std::pair{PiastraTesta, &d.PiastraTesta}, std::pair{PiastraPiede, &d.PiastraPiede}}) {
        p->CLS_MxRd = v.Get<float>(off);
        p->CLS_MyRd = v.Get<float>(off + 4);
        p->Mx = v.Get<float>(off + 8);
        p->My = v.Get<float>(off + 12);
    }
    d.VerCOLEffettuate = v.Bool(VerCOLEffettuate);
    d.IdCC = v.Get<int32_t>(IdCC);
    d.CdErr = v.Get<int32_t>(CdErr);
    d.fs = v.Get<float>(fs);
    d.EsitoGenerale = v.Bool(EsitoGenerale);
}

void TColonna_Mat_ME::ScriveDati(TScrittoreRecord& w)
{
    // The flag goes first because it tells the reader which of the two layouts follows. The
    // isolator structs are stored as raw memory, so a change to their fields changes the file
    // format.
    w.Corpo.ScriviBoolean(Isolatore);
    if (Isolatore) {
        w.Corpo.ScriviBytes(&InIso, sizeof InIso);
        w.Corpo.ScriviBytes(&OutIso, sizeof OutIso);
    } else {
        Blocchi.ScriveDati(w);
    }
}

void TColonna_Mat_ME::LeggeDati(TFlusso& s, bool conPayload)
{
    Isolatore = s.LeggiBoolean();
    if (Isolatore) {
        s.LeggiBytes(&InIso, sizeof InIso);
        s.LeggiBytes(&OutIso, sizeof OutIso);
    } else {
        Blocchi.LeggeDati(s, conPayload);
    }
}

void TColonna_Mat_ME::AzzeraRisultatiVerifiche()
{
    if (Isolatore) {
        InIso = TDatiIso{};
        OutIso = TOutIso{};
    } else {
        Blocchi.AzzeraRisultatiVerifiche();
    }
}

// ---------------------------------------------------------------------------
// Column record.

void TColonna::ScriviCorpo(TScrittoreRecord& w)
{
    // The order of these writes is the record's format, and LeggiCorpo repeats it step by step.
    // TipoCampata, Filo and Piano must stay in front, because LeggiIdentificativi reads them
    // without the rest.
    TFlusso& s = w.Corpo;
    s.ScriviByte(TipoCampata);
    s.ScriviInteger(Filo);
    s.ScriviInteger(Piano);
    s.ScriviInteger(Tipologia);
    s.ScriviWord(static_cast<uint16_t>(Forma));
    s.ScriviSingle(Cop);
    s.ScriviSingle(Luce);
    s.ScriviInteger(Nt);
    s.ScriviByte(PNt);
    ScriviPunto(s, Pt);
    s.ScriviInteger(NPlateaT);
    s.ScriviInteger(Np);
    s.ScriviByte(PNp);
    ScriviPunto(s, Pp);
    s.ScriviInteger(NPlateaP);
    s.ScriviInteger(NumElemNt);
    s.ScriviInteger(NumElemNp);
    Aste.FileWrite(s);
    s.ScriviBoolean(SpostaSollTesta);
    s.ScriviBoolean(SpostaSollPiede);
    s.ScriviSingle(HMaxTraCaTesta);
    s.ScriviSingle(HMaxTraCaPiede);
    s.ScriviByte(TipoElementoPGA);
    s.ScriviSingle(VerCapDefQ);
    for (const auto* l : {&PGALamda_Slv, &PGALamda_Slc, &PGALamda_SldRig, &PGALamda_Slo, &PGALamda_SldRes})
        l->Scrivi(s);
    s.ScriviByte(TipoElementoPGAInfo);
    for (bool b : {Esistente, SopraElevazione, AmplSollSovrElev, NodoPiedeFondazione, EseguiDuttilita})
        s.ScriviBoolean(b);
    s.ScriviByte(EsitoVerifica);
    s.ScriviByte(EsitoVerificaNodo);
    VerSle.Scrivi(s);
    // Mater comes just before the part that depends on it, so the reader knows which branch to
    // take. For a value outside the four cases nothing more is written or read.
    s.ScriviByte(Mater);
    switch (Mater) {
    case MatCA:
        Mat_CA.ScriveDati(s);
        break;
    case MatAcciaio:
        Mat_ME.ScriveDati(w);
        break;
    case MatLegno:
        Mat_LE.ScriveDati(w);
        break;
    case MatMuratura:
        s.ScriviBoolean(Mat_Mur.Eseguita);
        break;
    default:
        break;
    }
}

// Leaves the stream right after the three fields, so it can identify a record by itself or serve
// as the start of LeggiCorpo.
void TColonna::LeggiIdentificativi(TFlusso& s)
{
    TipoCampata = s.LeggiByte();
    Filo = s.LeggiInteger();
    Piano = s.LeggiInteger();
}

// conPayload matters only for steel and timber, whose blocks receive it. FileWrite passes false
// when it needs just the length of a stored record, so the stream must end at the same position
// either way.
void TColonna::LeggiCorpo(TFlusso& s, bool conPayload)
{
    LeggiIdentificativi(s);
    Tipologia = s.LeggiInteger();
    Forma = static_cast<char16_t>(s.LeggiWord());
    Cop = s.LeggiSingle();
    Luce = s.LeggiSingle();
    Nt = s.LeggiInteger();
    PNt = s.LeggiByte();
    Pt = LeggiPunto(s);
    NPlateaT = s.LeggiInteger();
    Np = s.LeggiInteger();
    PNp = s.LeggiByte();
    Pp = LeggiPunto(s);
    NPlateaP = s.LeggiInteger();
    NumElemNt = s.LeggiInteger();
    NumElemNp = s.LeggiInteger();
    Aste.FileRead(s);
    SpostaSollTesta = s.LeggiBoolean();
    SpostaSollPiede = s.LeggiBoolean();
    HMaxTraCaTesta = s.LeggiSingle();
    HMaxTraCaPiede = s.LeggiSingle();
    TipoElementoPGA = s.LeggiByte();
    VerCapDefQ = s.LeggiSingle();
    for (auto* l : {&PGALamda_Slv, &PGALamda_Slc, &PGALamda_SldRig, &PGALamda_Slo, &PGALamda_SldRes})
        l->Leggi(s);
    TipoElementoPGAInfo = s.LeggiByte();
    for (bool* b : {&Esistente, &SopraElevazione, &AmplSollSovrElev, &NodoPiedeFondazione, &EseguiDuttilita})
        *b = s.LeggiBoolean();
    EsitoVerifica = s.LeggiByte();
    EsitoVerificaNodo = s.LeggiByte();
    VerSle.Leggi(s);
    Mater = s.LeggiByte();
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
    case MatMuratura:
        Mat_Mur.Eseguita = s.LeggiBoolean();
        break;
    default:
        break;
    }
}

// Gives the number of records, not of bytes.
int64_t TColonna::FileSize()
{
    TAperturaAutomatica a(FileColonne());
    return FileColonne().Conteggio();
}

void TColonna::FileRead(int64_t numrec, TFileRisultati& f)
{
    // Position 0 stands for no stored record: the column keeps its values and the caller gets no
    // other sign of it.
    const int64_t p = f.PosizioneLettura(numrec);
    if (p == 0)
        return;
    LeggiRecordIntegro(*this, f.Flusso(), p, [](TColonna& c, vantor::TFlusso& s) { c.LeggiCorpo(s); });
}

void TColonna::FileWrite(int64_t numrec, TFileRisultati& f)
{
    // The index is checked and the whole record built in memory before the file is written, so an
    // error in either step leaves the file as it was.
    TFileRisultati::ControllaIndice(numrec);
    TScrittoreRecord w;
    ScriviCorpo(w);
    // An ordinary concrete column grows once, when the assessment gives it
    // its foot's deformation-capacity data; nothing else may grow.
    if (Mater == MatCA && !Mat_CA.SezComp)
        for (const auto& p : Mat_CA.CapDefPiedeDati)
            for (uint8_t b : p)
                w.PuoCrescere = w.PuoCrescere || b != 0;
    // The length of a stored record varies, so the lambda reads the old one from p and returns how
    // far the stream moved. An ordinary concrete column stored with type 0 and written again with
    // foot data is longer by the three foot blocks, which is the case PuoCrescere allows.
    ScriviRecordSerializzato(f, numrec, w, [](TFlusso& s, int64_t p) {
        // Read only to be measured: a scratch record of the thread's own.
        static thread_local std::unique_ptr<TColonna> tmp;
        // Built once for each thread and then reused, as only the distance read matters and not
        // the values left in it.
        if (!tmp)
            tmp = std::make_unique<TColonna>();
        s.Posiziona(p);
        tmp->LeggiCorpo(s, false);
        return s.Posizione() - p;
    });
}

void TColonna::FileRead(int64_t numrec)
{
    TAperturaAutomatica a(FileColonne());
    FileRead(numrec, FileColonne());
}

void TColonna::FileWrite(int64_t numrec)
{
    TAperturaAutomatica a(FileColonne());
    FileWrite(numrec, FileColonne());
}

void TColonna::FileApriMod(bool azzeraFile)
{
    FileColonneMod().ApriCopiandoSlot(azzeraFile, &FileColonne());
}

namespace {
// ".ColonneMod" is opened as FileApriMod(false) does when a single operation
// finds it closed, and closed again after it.
class TAperturaMod {
public:
    // aperto_ is worked out before the body runs: true if the file was closed, so that this object
    // opens it and later closes it. A caller that opened the file itself finds it still open after
    // FileReadMod or FileWriteMod.
    TAperturaMod() : aperto_(!FileColonneMod().Aperto())
    {
        if (aperto_)
            TColonna::FileApriMod(false);
    }
    // Runs even when the read or write throws, so a file opened for one operation does not stay
    // open.
    ~TAperturaMod()
    {
        if (aperto_)
            FileColonneMod().Chiudi();
    }

private:
    // True when this object opened the file; it does not say whether the file is open now.
    bool aperto_;
};
} // namespace

void TColonna::FileReadMod(int64_t numrec)
{
    TAperturaMod a;
    FileRead(numrec, FileColonneMod());
}

void TColonna::FileWriteMod(int64_t numrec)
{
    TAperturaMod a;
    FileWrite(numrec, FileColonneMod());
}

void TColonna::Clear()
{
    RicostruisciRecord(*this);
    // Set after the rebuild, which would otherwise replace it.
    Mater = 0;
}

void TColonna::AzzeraRisultatiVerifiche()
{
    EsitoVerifica = EV_None;
    EsitoVerificaNodo = EV_None;
    TipoElementoPGA = TEPGA_Non_Elaborato;
    for (auto* l : {&PGALamda_Slv, &PGALamda_Slc, &PGALamda_SldRig, &PGALamda_Slo, &PGALamda_SldRes})
        l->Azzera();
    switch (Mater) {
    case MatCA:
        // A composite section loses the whole of Dati. An ordinary one is cleared block by block,
        // so that the bytes outside these blocks survive.
        if (Mat_CA.SezComp) {
            Mat_CA.Dati.Azzera();
        } else {
            for (int ls = 0; ls < 3; ++ls) {
                Mat_CA.PreFle(ls).Azzera();
                Mat_CA.Taglio(ls).Azzera();
                Mat_CA.CapDefPiede(ls).Azzera();
            }
            const auto sle = Mat_CA.SleB();
            sle.Azzera();
            for (std::size_t k = 0; k < 3; ++k)
                for (std::size_t i = 0; i < 3; ++i) {
                    // Comes after Azzera, which zeroes these same positions. The ratios read by
                    // TColonnaSLE::EsitoVerifiche restart from the largest float instead of 0; for
                    // k = 1 and i = 2 the stress ratio is at Tensioni + DimTens + 109.
                    sle.Set<float>(TColonnaSLE::Tensioni + k * TColonnaSLE::DimTens + 1 + 40 * i + 28,
                                   std::numeric_limits<float>::max());
                    sle.Set<float>(TColonnaSLE::Fessurazioni + k * TColonnaSLE::DimFess + 1 + 28 * i + 20,
                                   std::numeric_limits<float>::max());
                }
        }
        break;
    case MatAcciaio:
        Mat_ME.AzzeraRisultatiVerifiche();
        break;
    case MatLegno:
        Mat_LE.AzzeraRisultatiVerifiche();
        break;
    case MatMuratura:
        Mat_Mur.AzzeraRisultatiVerifiche();
        break;
    default:
        break;
    }
}

bool TColonna::EseguiVerificaTorsione() const
{
    switch (Mater) {
    case MatCA:
        // A composite section follows the general preference alone. An ordinary one is also
        // checked when its own record asks for it, even with the preference off.
        if (Mat_CA.SezComp)
            return PrefEseguiVerificaTorsionePilastroCA();
        return PrefEseguiVerificaTorsionePilastroCA() || Mat_CA.V().Bool(TColonna_Mat_CA::EseguiVerificaTorsione);
    case MatAcciaio:
        return PrefEseguiVerificaTorsionePilastroMe();
    default:
        return false;
    }
}

// flagUsaCoefSic wins over flagGerRes: for concrete and steel sections the moment outputs then
// carry coefficients in place of moments, and the shears are 0. Materials other than concrete,
// steel and timber leave the six outputs as the caller set them.
void TColonna::LeggeMomentiResistenti(bool flagGerRes, bool flagUsaCoefSic, bool nodoIniziale, double& MomMaxrx,
                                      double& MomMaxry, double& MomMinrx, double& MomMinry, double& Tagrx,
                                      double& Tagry, TMomentiAcciaio momentiAcciaio, void* ctx) const
{
    auto staffe = [&]() {
        const auto t = Mat_CA.Taglio(0);
        // A count of 0 is treated as 1, and the last block is the one used, so 3 blocks give index
        // 2. Tagrx comes from offset 28 and Tagry from 24, the reverse of their order in memory.
        const int nb = std::max<int>(t.B(TColonnaTaglioSLU::StaffeNumBlocchi), 1);
        if (nb > 3)
            vantor::LanciaRangeError(nb, 1, 3);
        const std::size_t o = TColonnaTaglioSLU::StaffeSez + TColonnaTaglioSLU::DimSezStaffe * static_cast<std::size_t>(nb - 1);
        Tagrx = t.Get<float>(o + 28) / 10.0;
        Tagry = t.Get<float>(o + 24) / 10.0;
    };
    switch (Mater) {
    case MatCA: {
        if (Mat_CA.SezComp) {
            const auto v = Mat_CA.V();
            if (flagUsaCoefSic) {
                MomMaxrx = v.Get<float>(TColonna_Mat_CA::fs);
                MomMaxry = 0;
                MomMinrx = MomMaxrx;
                MomMinry = 0;
            } else {
                // IdCC picks one of the 12 section results: with id = 3 the entry starts at
                // EC4_Colonna + 3 * DimRisSez. The stored moments are divided by 100, and the
                // minima are their opposites.
                const int32_t id = v.Get<int32_t>(TColonna_Mat_CA::IdCC);
                if (id < 0 || id > 11)
                    vantor::LanciaRangeError(id, 0, 11);
                const std::size_t e = TColonna_Mat_CA::EC4_Colonna + TColonna_Mat_CA::DimRisSez * static_cast<std::size_t>(id);
                MomMaxrx = v.Get<float>(e + 172) / 100.0;
                MomMaxry = v.Get<float>(e + 232) / 100.0;
                MomMinrx = -MomMaxrx;
                MomMinry = -MomMaxry;
            }
            Tagrx = 0;
            Tagry = 0;
            break;
        }
        const auto p = Mat_CA.PreFle(0);
        const bool flessRetta = Mat_CA.V().Bool(TColonna_Mat_CA::FlessCompRetta);
        // The initial node uses section 0 and the other node section 2, which is 280 bytes further
        // on; the middle section plays no part.
        const std::size_t e = nodoIniziale ? 0 : 2 * 140;
        const std::size_t vr = TColonnaPreFleSLU::ValResSezTrave + e, vry = TColonnaPreFleSLU::ValResSezTraveY + e;
        if (flagUsaCoefSic) {
            MomMaxrx = p.Get<float>(vr + 24);
            MomMaxry = flessRetta ? p.Get<float>(vry + 24) : 0.0;
            MomMinrx = MomMaxrx;
            MomMinry = MomMaxry;
            Tagrx = 0;
            Tagry = 0;
        } else if (flagGerRes) {
            // Each end has four floats, 16 bytes: maximum and minimum for x, then the same for y.
            // This is the only case of an ordinary section in which the minima have stored values
            // of their own.
            const std::size_t m = TColonnaPreFleSLU::MomResEstr + (nodoIniziale ? 0 : 16);
            MomMaxrx = p.Get<float>(m);
            MomMinrx = p.Get<float>(m + 4);
            MomMaxry = p.Get<float>(m + 8);
            MomMinry = p.Get<float>(m + 12);
            staffe();
        } else {
            MomMaxrx = p.Get<float>(vr + 16);
            // With FlessCompRetta the y moment comes from the separate Y block, otherwise from the
            // first block, at byte 20 in both. The minima repeat the maxima with the same sign,
            // unlike the composite and steel cases, which return the opposite.
            MomMaxry = flessRetta ? p.Get<float>(vry + 20) : p.Get<float>(vr + 20);
            MomMinrx = MomMaxrx;
            MomMinry = MomMaxry;
            staffe();
        }
        break;
    }
    case MatAcciaio:
        if (Mat_ME.Isolatore) {
            MomMaxrx = MomMaxry = MomMinrx = MomMinry = Tagrx = Tagry = 0;
        } else if (flagUsaCoefSic) {
            MomMaxrx = Mat_ME.Blocchi.Slu.Output.Get<double>(416);
            MomMaxry = 0;
            MomMinrx = MomMaxrx;
            MomMinry = 0;
            Tagrx = 0;
            Tagry = 0;
        } else {
            // The callback takes the type as a single byte; without this test 256 would reach it
            // as 0, which is another type.
            if (Tipologia < 0 || Tipologia > 255)
                vantor::LanciaRangeError(Tipologia, 0, 255);
            // The callback is needed only on this path, so calls that end in another branch may
            // pass none.
            if (!momentiAcciaio)
                throw vantor::ESituazioneNonPrevista("momenti resistenti di una colonna in acciaio senza il modello");
            momentiAcciaio(static_cast<uint8_t>(Tipologia), nodoIniziale, MomMaxrx, MomMaxry, Tagrx, Tagry, ctx);
            MomMinrx = -MomMaxrx;
            MomMinry = -MomMaxry;
        }
        break;
    case MatLegno:
        MomMaxrx = MomMaxry = MomMinrx = MomMinry = Tagrx = Tagry = 0;
        break;
    default:
        break;
    }
}

// For an ordinary concrete column a negative soloBlocco judges the three limit states together,
// and 0 to 2 just that one. Blocks that were not run do not count, so a column with nothing run
// passes.
bool TColonna::EsitoVerifiche(bool flagManipolazione, bool escludiNodi, int soloBlocco) const
{
    switch (Mater) {
    case MatCA: {
        if (Mat_CA.SezComp)
            return Mat_CA.V().Get<int32_t>(TColonna_Mat_CA::CdErr) == 0;
        int n = 0;
        for (int ls = 0; ls < 3; ++ls) {
            if (soloBlocco >= 0 && ls != soloBlocco)
                continue;
            const auto p = Mat_CA.PreFle(ls);
            if (p.Bool(TColonnaPreFleSLU::Eseguita) && !p.EsitoVerifiche())
                ++n;
            const auto t = Mat_CA.Taglio(ls);
            if (t.Bool(TColonnaTaglioSLU::Eseguita) && !t.EsitoVerifiche())
                ++n;
        }
        const auto p = Mat_CA.PreFle(0);
        // These codes are read from the SLU block alone, so they count for soloBlocco -1 or 0 but
        // not for 1 or 2. The block's own EsitoVerifiche leaves them out, so they are not counted
        // twice.
        if (flagManipolazione && soloBlocco <= 0 && p.Bool(TColonnaPreFleSLU::Eseguita))
            for (int b : {11, 12, 62, 63})
                n += p.CodiceSlu(b);
        // A section below the code's least side (code 41) fails; a ratio
        // of its sides outside the code's (42) is a warning.
        if (flagManipolazione && soloBlocco <= 0 && p.Bool(TColonnaPreFleSLU::Eseguita) && p.CodiceSlu(13) == 41)
            ++n;
        return n == 0;
    }
    case MatAcciaio:
        if (Mat_ME.Isolatore) {
            const auto& o = Mat_ME.OutIso;
            return o.CodeCarVSLU + o.CodeCarVSLE + o.CodeDefT1 + o.CodeDefT2 + o.CodeDefT3 + o.CodeDefT4 +
                       o.CodeInst + o.CodeSigM + o.CodeSoSLU + o.CodeSoSLE == 0;
        }
        return EsitoVerificheAcciaio(Mat_ME.Blocchi);
    case MatLegno:
        return EsitoVerificheLegno(Mat_LE);
    case MatMuratura:
        // Masonry passes without a look at its data, whereas an unknown material fails below.
        return true;
    default:
        return false;
    }
}

bool TColonna::EsistonoSegnalazioniColonna() const
{
    // Only ordinary concrete columns can give warnings here; the other kinds answer false at once.
    if (Mater != MatCA || Mat_CA.SezComp)
        return false;
    const auto p = Mat_CA.PreFle(0);
    auto avvisiTaglio = [&](int ls) {
        const auto t = Mat_CA.Taglio(ls);
        return t.B(TColonnaTaglioSLU::WarnVerificaTaglio) + t.B(TColonnaTaglioSLU::WarnVerificaTaglio_sld);
    };
    int s = 0;
    for (int b : {0, 11, 12, 16})
        s += p.CodiceSlu(b);
    bool d = s + avvisiTaglio(0) > 0;
    for (int ls : {1, 2})
        if (Mat_CA.Taglio(ls).Bool(TColonnaTaglioSLU::Eseguita))
            d = d && avvisiTaglio(ls) > 0;
    return d;
}

} // namespace checkdata
