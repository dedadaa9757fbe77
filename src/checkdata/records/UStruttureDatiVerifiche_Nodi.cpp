// Structural nodes, beam lines, column tables, the regional building data and
// the outcome rules of rafts, plinths and infills.
#include <algorithm>
#include <limits>
#include <string_view>

#include <fmt/format.h>

#include "checkdata/records/UStruttureDatiVerifiche.h"

namespace checkdata {

namespace fs = std::filesystem;
using vantor::EFileDanneggiato;
using vantor::TFlusso;

// ---------------------------------------------------------------------------
// Structural node.

int64_t TNodoStru::FileSize()
{
    TAperturaAutomatica a(FileNodiStru());
    return FileNodiStru().Conteggio();
}

void TNodoStru::FileRead(int64_t index)
{
    auto& f = FileNodiStru();
    TAperturaAutomatica a(f);
    // Position 0 means there is no such record, and the node stays as it was.
    const int64_t p = f.PosizioneLettura(index);
    if (p == 0)
        return;
    // The bytes go into a temporary first, so a read that fails halfway leaves this node
    // unchanged.
    TNodoStru tmp;
    f.Flusso().Posiziona(p);
    f.Flusso().LeggiBytes(&tmp, sizeof tmp);
    *this = tmp;
}

void TNodoStru::FileWrite(int64_t index)
{
    auto& f = FileNodiStru();
    TAperturaAutomatica a(f);
    TFileRisultati::ControllaIndice(index);
    TScrittoreRecord w;
    // The packed record is its own on-disk form, field by field in order.
    w.Corpo.ScriviBytes(this, sizeof *this);
    // Every node has the same length, so the stored record need not be read to measure it. The
    // struct's layout is the file format: adding, moving or resizing a field changes where the
    // later ones are found in files already written.
    ScriviRecordSerializzato(f, index, w, [](TFlusso&, int64_t) { return int64_t{sizeof(TNodoStru)}; });
}

void TNodoStru::AzzeraRisultatiVerifiche()
{
    EsitoVerifica = EV_None;
    Confinato = false;
    Confinamento_Slu = TNodoConfinato{};
    Confinamento_Slc = TNodoConfinato{};
    Confinamento_Sld = TNodoConfinato{};
    GerRes.Eseguito = false;
    GerRes.MomMiny = GerRes.MomMinz = GerRes.MomMaxy = GerRes.MomMaxz = 0;
    GerRes.VerEseguita = false;
    // A cleared node restarts from favourable values, with the Res fields at 1 and the outcomes
    // true. The run flags are cleared as well, so EsitoVerifiche passes and EsistonoSegnalazioni
    // gives no warning.
    GerRes.ResMiny = GerRes.ResMinz = GerRes.ResMaxy = GerRes.ResMaxz = 1.0f;
    GerRes.esito = true;
    GerRes.PosRis = -1;
    PGALamda_slv.Azzera();
    PGALamda_Slc.Azzera();
    PGALamda_SldRig.Azzera();
    PGALamda_SldRes.Azzera();
    VerDiamTravi.Eseguita = false;
    VerDiamTravi.EsitoX = VerDiamTravi.EsitoY = VerDiamTravi.EsitoIncl = true;
}

bool TNodoStru::EsitoVerifiche() const
{
    // Only confinements and a GerRes check that were run can lower the result. VerDiamTravi is not
    // counted here: a failure there shows up as a warning through EsistonoSegnalazioni.
    bool r = true;
    for (const auto* c : {&Confinamento_Slu, &Confinamento_Slc, &Confinamento_Sld})
        if (c->Eseguita)
            r = r && c->EsitoVerifiche();
    if (GerRes.VerEseguita)
        r = r && GerRes.esito;
    return r;
}

bool TNodoStru::EsistonoSegnalazioni() const
{
    return VerDiamTravi.Eseguita && (!VerDiamTravi.EsitoX || !VerDiamTravi.EsitoY || !VerDiamTravi.EsitoIncl);
}

float TNodoStru::Altezza() const
{
    // Quadrants where NumAstaGlob is not positive have no beam and are skipped, whatever size they
    // hold. Depths of 50 and 30 give 50, and a node without beams gives 0.
    float h = 0;
    for (const auto* q : {&TraQuad1, &TraQuad2, &TraQuad3, &TraQuad4})
        if (q->NumAstaGlob > 0)
            h = std::max(h, static_cast<float>(q->Alte)); // a copy: the record is packed
    return h;
}

// Quadrants 1 and 3 are paired for X, 2 and 4 for Y. Unlike Altezza, these eight methods do not
// look at NumAstaGlob: with widths 30 and 0 the maximum is 30 and the minimum 0. The casts make
// copies because std::max and std::min take references, which cannot bind to the fields of a
// packed struct.
float TNodoStru::BMaxTraX() const { return std::max(static_cast<float>(TraQuad1.Larg), static_cast<float>(TraQuad3.Larg)); }
float TNodoStru::BMinTraX() const { return std::min(static_cast<float>(TraQuad1.Larg), static_cast<float>(TraQuad3.Larg)); }
float TNodoStru::BMaxTraY() const { return std::max(static_cast<float>(TraQuad2.Larg), static_cast<float>(TraQuad4.Larg)); }
float TNodoStru::BMinTraY() const { return std::min(static_cast<float>(TraQuad2.Larg), static_cast<float>(TraQuad4.Larg)); }
float TNodoStru::HMaxTraX() const { return std::max(static_cast<float>(TraQuad1.Alte), static_cast<float>(TraQuad3.Alte)); }
float TNodoStru::HMinTraX() const { return std::min(static_cast<float>(TraQuad1.Alte), static_cast<float>(TraQuad3.Alte)); }
float TNodoStru::HMaxTraY() const { return std::max(static_cast<float>(TraQuad2.Alte), static_cast<float>(TraQuad4.Alte)); }
float TNodoStru::HMinTraY() const { return std::min(static_cast<float>(TraQuad2.Alte), static_cast<float>(TraQuad4.Alte)); }

int32_t TNodoStru::NumTra() const
{
    int32_t n = 0;
    for (const auto* q : {&TraQuad1, &TraQuad2, &TraQuad3, &TraQuad4})
        if (q->NumAstaGlob > 0)
            ++n;
    return n;
}

// ---------------------------------------------------------------------------
// Beam line.

void TTravata::ScriviCorpo(TFlusso& s) const
{
    // LeggiCorpo reads in this same order. Each vector follows its own count, and NarrowChk guards
    // the step from size_t to 32 bits.
    s.ScriviInteger(Piano);
    s.ScriviInteger(NumTel);
    s.ScriviInteger(Ncamp);
    s.ScriviSingle(Angolo);
    for (bool b : {eSer, eTbs1, eTbs2, eTbs3})
        s.ScriviBoolean(b);
    s.ScriviSingle(Cop);
    s.ScriviInteger(vantor::NarrowChk<int32_t>(Campate.size()));
    // The elements go out as raw memory, so the layout of their struct is part of the file format.
    for (const auto& c : Campate)
        s.ScriviBytes(&c, sizeof c);
    s.ScriviInteger(vantor::NarrowChk<int32_t>(Appoggi.size()));
    for (const auto& a : Appoggi)
        s.ScriviBytes(&a, sizeof a);
    s.ScriviByte(EsitoVerifica);
    s.ScriviByte(CodErrCampNonVer);
}

void TTravata::LeggiCorpo(TFlusso& s)
{
    Piano = s.LeggiInteger();
    NumTel = s.LeggiInteger();
    Ncamp = s.LeggiInteger();
    Angolo = s.LeggiSingle();
    for (bool* b : {&eSer, &eTbs1, &eTbs2, &eTbs3})
        *b = s.LeggiBoolean();
    Cop = s.LeggiSingle();
    // The element size goes with the request so that a damaged count, larger than the remaining
    // data could hold, can be refused before memory is reserved for it.
    const int32_t n = s.LeggiConteggio(sizeof(TTravata_Campata));
    Campate.assign(static_cast<std::size_t>(n), {});
    for (auto& c : Campate)
        s.LeggiBytes(&c, sizeof c);
    const int32_t m = s.LeggiConteggio(sizeof(TTravata_Appoggio));
    Appoggi.assign(static_cast<std::size_t>(m), {});
    for (auto& a : Appoggi)
        s.LeggiBytes(&a, sizeof a);
    EsitoVerifica = s.LeggiByte();
    CodErrCampNonVer = s.LeggiByte();
}

int64_t TTravata::FileSize()
{
    TAperturaAutomatica a(FileTravate());
    return FileTravate().Conteggio();
}

void TTravata::FileRead(int64_t index)
{
    auto& f = FileTravate();
    TAperturaAutomatica a(f);
    const int64_t p = f.PosizioneLettura(index);
    if (p == 0)
        return;
    // Both vectors are replaced only by the final move, so an error while reading leaves the beam
    // line as it was.
    TTravata tmp;
    f.Flusso().Posiziona(p);
    tmp.LeggiCorpo(f.Flusso());
    *this = std::move(tmp);
}

void TTravata::FileWrite(int64_t index)
{
    auto& f = FileTravate();
    TAperturaAutomatica a(f);
    TFileRisultati::ControllaIndice(index);
    TScrittoreRecord w;
    ScriviCorpo(w.Corpo);
    // The length depends on the two counts, so the stored record has to be read through to learn
    // where it ends.
    ScriviRecordSerializzato(f, index, w, [](TFlusso& s, int64_t p) {
        TTravata tmp;
        s.Posiziona(p);
        tmp.LeggiCorpo(s);
        return s.Posizione() - p;
    });
}

// eSer does not count here: at least one of the three eTbs flags must be set.
bool TravataConTbs(const TTravata& t) { return t.eTbs1 || t.eTbs2 || t.eTbs3; }

// ---------------------------------------------------------------------------
// Column table.

void TTabPil::ScriviCorpo(TFlusso& s) const
{
    // The body is 12 bytes plus 2 for each entry, so a list of three takes 18.
    s.ScriviInteger(Piano);
    s.ScriviInteger(Filo);
    s.ScriviInteger(vantor::NarrowChk<int32_t>(Lista.size()));
    for (int16_t v : Lista)
        s.ScriviSmallInt(v);
}

void TTabPil::LeggiCorpo(TFlusso& s)
{
    Piano = s.LeggiInteger();
    Filo = s.LeggiInteger();
    const int32_t n = s.LeggiConteggio(2);
    Lista.assign(static_cast<std::size_t>(n), 0);
    for (auto& v : Lista)
        v = s.LeggiSmallInt();
}

int64_t TTabPil::FileSize()
{
    TAperturaAutomatica a(FileTabPil());
    return FileTabPil().Conteggio();
}

// Works on a file that the caller has already opened; the overload with just an index takes care
// of opening FileTabPil around the call.
void TTabPil::FileRead(TFileRisultati& f, int64_t index)
{
    const int64_t p = f.PosizioneLettura(index);
    if (p == 0)
        return;
    TTabPil tmp;
    f.Flusso().Posiziona(p);
    tmp.LeggiCorpo(f.Flusso());
    *this = std::move(tmp);
}

void TTabPil::FileWrite(TFileRisultati& f, int64_t index)
{
    TFileRisultati::ControllaIndice(index);
    TScrittoreRecord w;
    ScriviCorpo(w.Corpo);
    ScriviRecordSerializzato(f, index, w, [](TFlusso& s, int64_t p) {
        TTabPil tmp;
        s.Posiziona(p);
        tmp.LeggiCorpo(s);
        return s.Posizione() - p;
    });
}

void TTabPil::FileRead(int64_t index)
{
    TAperturaAutomatica a(FileTabPil());
    FileRead(FileTabPil(), index);
}

void TTabPil::FileWrite(int64_t index)
{
    TAperturaAutomatica a(FileTabPil());
    FileWrite(FileTabPil(), index);
}

// ---------------------------------------------------------------------------
// Rafts.

void TPLatea::AzzeraRisultatiVerifiche()
{
    Set<uint8_t>(EsitoVerifica, EV_None);
    // Each of the three groups holds six doubles, which restart from the largest double, as in
    // AzzeraRisultatiPlinto. This part is reset for every material, while the blocks below depend
    // on Mater.
    for (std::size_t o : {PGALamda_slv, PGALamda_slc, PGALamda_sld})
        for (std::size_t i = 0; i < 6; ++i)
            Set<double>(o + 8 * i, std::numeric_limits<double>::max());
    SetBoolean(Nuova_Verifica, false);
    const uint8_t mat = Get<uint8_t>(Mater);
    if (mat == MatCA) {
        for (std::size_t o : {Slu, Slc, Sld}) {
            std::memset(data() + o, 0, DimSlu);
            // Written after the memset, which would wipe it. It starts at byte 1, right behind the
            // run flag that EsitoVerifiche reads at byte 0.
            Set<int64_t>(o + 1, -1);
        }
        // One call clears three blocks of 1420 bytes, 4260 in all, so the three have to follow one
        // another without a gap from PortFondSlu on.
        std::memset(data() + PortFondSlu, 0, 3 * 1420);
        std::memset(data() + Sle, 0, 3 * DimCedimentoSL);
        for (std::size_t k = 0; k < 3; ++k) {
            // lowest() is the most negative float, whereas min() would be the smallest positive
            // normal one.
            Set<float>(Sle + k * DimCedimentoSL + 21, std::numeric_limits<float>::lowest());
            Set<float>(Sle + k * DimCedimentoSL + 45, 0.0f);
        }
        std::memset(data() + CedSLD, 0, 26);
    } else if (mat == MatLegno) {
        ScriviXlam(TXlam{});
    }
}

TXlam TPLatea::LeggiXlam() const
{
    // memcpy needs no alignment at the Xlam offset. The caller gets a copy, so changes reach the
    // raft only through ScriviXlam.
    TXlam x;
    std::memcpy(&x, data() + Xlam, sizeof x);
    return x;
}

void TPLatea::ScriviXlam(const TXlam& x) { std::memcpy(data() + Xlam, &x, sizeof x); }

// The outcome of the Slu, Slc and Sld blocks is not worked out here: the caller passes it in, and
// it counts only if at least one of the three was run. A timber raft ignores it and is judged by
// its Xlam data alone.
bool TPLatea::EsitoVerifiche(bool esitoSluUscitaCorrente) const
{
    const uint8_t mat = Get<uint8_t>(Mater);
    if (mat == MatLegno)
        return LeggiXlam().EsitoVerifiche();
    if (mat != MatCA)
        return true;
    bool r = true;
    for (std::size_t o : {Slu, Slc, Sld})
        if (GetBoolean(o))
            r = r && esitoSluUscitaCorrente;
    // A settlement block has its run flag in its first byte and its code at byte 61. The code
    // counts only where the flag is set.
    int ced = 0;
    for (std::size_t k = 0; k < 3; ++k)
        if (GetBoolean(Sle + k * DimCedimentoSL))
            ced += Get<uint8_t>(Sle + k * DimCedimentoSL + 61);
    r = r && ced == 0;
    for (std::size_t o : {PortFondSlu, PortFondSlc, PortFondSld})
        r = r && TPLateaPortFondAx(data() + o).EsitoVerifiche();
    if (GetBoolean(CedSLD + TCedimentoSLD::eseguita))
        r = r && Get<uint8_t>(CedSLD + TCedimentoSLD::Cod_sld) == 0;
    return r;
}

bool TPlateaSlu_EsitoVerifiche(bool eseguita, const TRecordCodiciErrorPia& pia, const TRecordCodiciErrorPia& blSec)
{
    if (!eseguita)
        return true;
    using C = TRecordCodiciErrorPia;
    // A code counts only if it is listed here, so a new entry in the enumeration has no effect on
    // the outcome until it is added. Each listed code is taken from both records.
    static constexpr C::Codice contati[] = {
        C::ByteControlloFlessioni, C::ByteVerSLU_X, C::ByteVerSLE_Fess_RR_X, C::ByteVerSLE_Fess_FF_X,
        C::ByteVerSLE_Fess_QP_X, C::ByteVerSLE_TensEs_RR_X, C::ByteVerSLE_TensEs_FF_X, C::ByteVerSLE_TensEs_QP_X,
        C::ByteVerSLU_Y, C::ByteVerSLE_Fess_RR_Y, C::ByteVerSLE_Fess_FF_Y, C::ByteVerSLE_Fess_QP_Y,
        C::ByteVerSLE_TensEs_RR_Y, C::ByteVerSLE_TensEs_FF_Y, C::ByteVerSLE_TensEs_QP_Y, C::ByteVerTaglio,
        C::ByteControlloSpessorePia, C::ByteVerSLD_X, C::ByteVerSLD_YY};
    int n = 0;
    for (auto c : contati)
        n += pia.Cod(c) + blSec.Cod(c);
    // The punching code is taken from blSec alone, so it has to stay out of the list above.
    n += blSec.Cod(C::Byte_Ver_Punz);
    return n == 0;
}

// ---------------------------------------------------------------------------
// Plinths.

void AzzeraRisultatiPlinto(uint8_t* r)
{
    r[plinto::Esito] = EV_None;
    const double inf = std::numeric_limits<double>::max();
    // The record is handled as plain bytes, so the doubles go in with memcpy, which works at
    // unaligned offsets too.
    for (std::size_t o : plinto::PGALamda)
        for (std::size_t i = 0; i < 6; ++i)
            std::memcpy(r + o + 8 * i, &inf, 8);
    // This clears the first byte of each block too, which is its run flag, so the outcome
    // functions below treat the block as not run and let it pass.
    for (std::size_t o : plinto::Blocchi)
        std::memset(r + o, 0, plinto::DimBlocco);
}

namespace {
// N is taken from the array, so each table of offsets can have its own length without a separate
// count. The bytes are added as int: two codes of 128 give 256 and do not wrap round to 0.
template <std::size_t N>
int SommaCodici(const uint8_t* blocco, const std::size_t (&codici)[N])
{
    int n = 0;
    for (std::size_t o : codici)
        n += blocco[o];
    return n;
}
} // namespace

bool EsitoVerificaBloccoPlinto(const uint8_t* b)
{
    if (b[0] == 0)
        return true;
    return SommaCodici(b, plinto::CodiciSluCapo) == 0 && SommaCodici(b, plinto::CodiciSluPali) == 0 &&
           SommaCodici(b, plinto::CodiciSleCapo) == 0 && SommaCodici(b, plinto::CodiciSlePali) == 0;
}

bool EsitoVerifichePlinto(const uint8_t* r)
{
    bool esito = true;
    for (std::size_t o : plinto::Blocchi)
        if (r[o] != 0)
            esito = esito && EsitoVerificaBloccoPlinto(r + o);
    return esito;
}

bool EsitoVerificaSlePlinto(const uint8_t* r)
{
    // Only the first entry of plinto::Blocchi is looked at, and in it only the Sle codes. A
    // failure in the Slu codes or in another block does not show here.
    const uint8_t* b = r + plinto::Blocchi[0];
    if (b[0] == 0)
        return true;
    return SommaCodici(b, plinto::CodiciSleCapo) == 0 && SommaCodici(b, plinto::CodiciSlePali) == 0;
}

int CategoriaTipoPlinto(const uint8_t* r)
{
    int32_t t;
    std::memcpy(&t, r + plinto::TipoPlinto, 4);
    // Several types share a category: 1 and 13 give 1, 4 and 5 give 4, while 10 stands alone and
    // gives 7. Types outside the table, such as 0, 11 or 12, give 0.
    switch (t) {
    case 1:
    case 13:
        return 1;
    case 2:
        return 2;
    case 3:
        return 3;
    case 4:
    case 5:
        return 4;
    case 6:
    case 7:
        return 5;
    case 8:
    case 9:
        return 6;
    case 10:
        return 7;
    default:
        return 0;
    }
}

bool EsitoVerificaTamponamento(const uint8_t* r, std::size_t dimensione)
{
    // The count is in bytes 34 to 37, so 38 bytes are needed before it can be read.
    if (dimensione < 38)
        throw vantor::ERangeError("record di tamponamento di " + std::to_string(dimensione) + " byte");
    int32_t n;
    std::memcpy(&n, r + 34, 4);
    // The record has five result slots (38 + 5 x 320 bytes before the
    // outcome byte at 1686): a panel cut into five pieces fills them all.
    if (n < 0 || n > 5)
        vantor::LanciaRangeError(n, 0, 5);
    // Tested before the loop so that no slot is read past the end: with n = 5 the slots end at 38
    // + 1600 = 1638, and a shorter record is refused.
    if (38 + 320 * static_cast<std::size_t>(n) > dimensione)
        throw vantor::ERangeError("record di tamponamento di " + std::to_string(dimensione) + " byte");
    for (int32_t i = 0; i < n; ++i) {
        // Bytes 120 and 156 of each slot must be 0; for the second slot they are bytes 478 and 514
        // of the record. With n = 0 the loop does not run and the panel passes.
        const uint8_t* e = r + 38 + 320 * static_cast<std::size_t>(i);
        if (e[120] != 0 || e[156] != 0)
            return false;
    }
    return true;
}

// ---------------------------------------------------------------------------
// Regional building data.

void TDatiSierc::Azzera() { *this = TDatiSierc{}; }

void TDatiSierc::Scrive(const fs::path& nome)
{
    Versione = 2;
    // The content is built in memory first, so a count that fails NarrowChk stops the work before
    // the file is touched.
    vantor::TFlussoMemoria s;
    s.ScriviInteger(Versione);
    s.ScriviBoolean(InputEseguito);
    for (int32_t v : {NumPianiInt, NumCombNoSism, NumCombSismX, NumCombSismY})
        s.ScriviInteger(v);
    for (const auto* vet : {&VetCampate, &VetColonne, &VetPareti}) {
        s.ScriviInteger(vantor::NarrowChk<int32_t>(vet->size()));
        // An element takes 5 bytes, four for IndVer and one for TipoElem; Legge gives this size to
        // LeggiConteggio, so the two must agree.
        for (const auto& e : *vet) {
            s.ScriviInteger(e.IndVer);
            s.ScriviByte(e.TipoElem);
        }
    }
    s.SalvaSuFile(nome);
}

namespace {
// Loads a regional data file and gives its stored version; 0 when there is no
// file (the caller then starts from empty data).
int32_t VersioneFileRegionale(const fs::path& nome, vantor::TFlussoMemoria& s)
{
    // Both callers treat versions up to 1 as empty data, so 0 needs no special case there. When
    // there is a file, the stream is left just after the version.
    if (!fs::exists(nome))
        return 0;
    s.CaricaDaFile(nome);
    return s.LeggiInteger();
}
} // namespace

void TDatiSierc::Legge(const fs::path& nome)
{
    // A file of a later version, or a damaged one, is refused rather than
    // read with this layout: the window would otherwise save it back in the
    // old layout over picks it did not understand. The record in memory is
    // left as it was, and so is the file.
    const std::string quale = fmt::format("Il file dei dati SI-ERC \"{}\"", nome.filename().string());
    // Only builds the exception, and the caller throws it. The message starts with quale, which
    // the catch below relies on.
    const auto danneggiato = [&](const std::string& perche) {
        return EFileDanneggiato(
            fmt::format("{} è danneggiato ({}): il file non è stato letto né modificato.", quale, perche));
    };
    vantor::TFlussoMemoria s;
    TDatiSierc tmp;
    try {
        tmp.Versione = VersioneFileRegionale(nome, s);
        // Must come before the next test, which would take a negative version for an old one and
        // empty the data.
        if (tmp.Versione < 0)
            throw danneggiato(fmt::format("versione {}", tmp.Versione));
        if (tmp.Versione <= 1) {
            Azzera();
            return;
        }
        if (tmp.Versione > 2)
            throw vantor::EVersioneFile(fmt::format("{} è della versione {}, più recente di quella che questo "
                                                    "programma legge (2): il file non è stato letto né modificato.",
                                                    quale, tmp.Versione));
        tmp.InputEseguito = s.LeggiBoolean();
        for (int32_t* p : {&tmp.NumPianiInt, &tmp.NumCombNoSism, &tmp.NumCombSismX, &tmp.NumCombSismY})
            *p = s.LeggiInteger();
        for (auto* vet : {&tmp.VetCampate, &tmp.VetColonne, &tmp.VetPareti}) {
            const int32_t n = s.LeggiConteggio(5);
            vet->resize(static_cast<std::size_t>(n));
            for (auto& e : *vet) {
                e.IndVer = s.LeggiInteger();
                e.TipoElem = s.LeggiByte();
                // Parete is the highest type accepted, so a new type with a larger number would be
                // refused until this limit is raised.
                if (e.TipoElem > TDatiSierc_TipoElem_Parete)
                    throw danneggiato(fmt::format("tipo di elemento {} fuori tabella", e.TipoElem));
            }
        }
        // Bytes left over mean that the content does not match this layout, even though every
        // field could be read.
        if (!s.Fine())
            throw danneggiato(fmt::format("{} byte oltre la fine dei dati", s.Rimanenti()));
    } catch (const EFileDanneggiato& e) {
        // Tells this function's own errors from those of the stream. An own message already names
        // the file and goes on unchanged; another is wrapped, so the name appears just once.
        if (std::string_view(e.what()).starts_with(quale))
            throw;
        // The stream's own reason (a count past the end, data missing).
        throw danneggiato(e.what());
    }
    *this = std::move(tmp);
}

// Gives two kinds of message. The first four tests also set errore and end the check; the later
// ones only add a line, so lista can hold text while errore is false.
void TDatiSierc::ControllaInput(int32_t numPiani, bool valutazione, bool controlloRegolaritaAttivo,
                                std::vector<std::string>& lista, bool& errore) const
{
    lista.clear();
    errore = false;
    if (!InputEseguito) {
        lista.push_back("- Input incompleto o non eseguito");
        errore = true;
    }
    if (NumCombNoSism == 0) {
        lista.push_back("- Controllare la combinazione non sismica");
        errore = true;
    }
    if (NumCombSismX == 0) {
        lista.push_back("- Controllare la combinazione sismica X");
        errore = true;
    }
    if (NumCombSismY == 0) {
        lista.push_back("- Controllare la combinazione sismica Y");
        errore = true;
    }
    if (errore)
        return;
    if (!controlloRegolaritaAttivo)
        lista.push_back(valutazione ? "- Non è possibile esportare i dati della regolarità. Procedere manualmente"
                                    : "- Il controllo della regolarità deve essere attivo");
    // The range includes both ends and relies on the numeric order of the type constants, so a new
    // type placed between them would count too.
    auto haTipo = [&](uint8_t da, uint8_t a) {
        return std::any_of(VetCampate.begin(), VetCampate.end(),
                           [&](const TDatiSierc_Elem& e) { return e.TipoElem >= da && e.TipoElem <= a; });
    };
    // Subtracting in 64 bits keeps extreme values from overflowing. With 5 floors and NumPianiInt
    // 2 the difference is 3 and a beam of the type floor is required; with 4 floors it is not.
    if (static_cast<int64_t>(numPiani) - NumPianiInt >= 3 &&
        !haTipo(TDatiSierc_TipoElem_PiaTraIntX, TDatiSierc_TipoElem_PiaTraEstY))
        lista.push_back("- Si deve selezionare almeno una trave del piano tipo");
    // The roof beam is asked for whatever the number of floors.
    if (!haTipo(TDatiSierc_TipoElem_CopTraIntX, TDatiSierc_TipoElem_CopTraEstY))
        lista.push_back("- Si deve selezionare almeno una trave del piano di copertura");
}

void TDatiDorarCA::Azzera() { *this = TDatiDorarCA{}; }

void TDatiDorarCA::Scrive(const fs::path& nome)
{
    Versione = 2;
    vantor::TFlussoMemoria s;
    // Legge reads the version and the three values back in this order.
    s.ScriviInteger(Versione);
    s.ScriviBoolean(InputEseguito);
    s.ScriviInteger(NumTelaio1);
    s.ScriviInteger(NumTelaio2);
    s.SalvaSuFile(nome);
}

void TDatiDorarCA::Legge(const fs::path& nome)
{
    vantor::TFlussoMemoria s;
    const int32_t v = VersioneFileRegionale(nome, s);
    if (v <= 1) {
        Azzera();
        return;
    }
    // Filled separately and assigned at the end, so an error in the stream leaves the record as it
    // was.
    TDatiDorarCA tmp;
    tmp.Versione = v;
    tmp.InputEseguito = s.LeggiBoolean();
    tmp.NumTelaio1 = s.LeggiInteger();
    tmp.NumTelaio2 = s.LeggiInteger();
    *this = tmp;
}

} // namespace checkdata
