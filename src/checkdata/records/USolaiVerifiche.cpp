/*
 * Stores and reloads the results of floor strips, balconies and plates in working files that grow
 * by appending, and turns check codes and ratios into outcomes. A store builds its entry in
 * memory, appends it with one shared helper and hands back the offset; a load seeks to that offset
 * and fills local results before replacing the caller's. Entries carry no header or length, so a
 * reader must repeat its writer's order of fields and, for floors, be given the same dry flag. The
 * span outcomes are taken from such a set of results, and a dry member whose ratios are all zero
 * is not counted as passed.
 */
#include "checkdata/records/USolaiVerifiche.h"

#include <cmath>
#include <initializer_list>
#include <system_error>
#include <utility>

#include "checkdata/records/UStruttureDatiVerifiche.h"
#include "platform/quarnet/Delmor_bclass.h"
#include "platform/quarnet/Qorva_class.h"
#include "platform/vantor/Codifica.h"
#include "platform/vantor/Controlli.h"

namespace checkdata {

using vantor::TFlusso;
using vantor::TFlussoFile;
using vantor::TFlussoMemoria;

// The answer also selects the layout of a stored floor entry: changing the list makes entries
// already stored for the affected kind be read with the wrong layout.
bool TipoSolaioASecco(TSolaiTipi tipoSolaio)
{
    return tipoSolaio == 5 || tipoSolaio == 8 || tipoSolaio == 10 || tipoSolaio == 11;
}

namespace {

// Appends `entry` at the end of the file `p` (created when missing) and
// returns its offset. A failed write cuts the file back to its old length, so
// the earlier entries stay exactly as they were.
int64_t AccodaAlFile(const std::filesystem::path& p, const std::vector<uint8_t>& entry)
{
    const bool esiste = std::filesystem::exists(p);
    TFlussoFile f(p, esiste ? TFlussoFile::Modo::LeggiScrivi : TFlussoFile::Modo::Crea);
    // The old length is both the new entry's offset and the length to return to on failure. The
    // first entry of a new file is at 0, so 0 is a valid offset and only a negative one means no
    // entry.
    const int64_t pos = f.Dimensione();
    try {
        f.Posiziona(pos);
        f.ScriviBytes(entry.data(), entry.size());
        // Flushing inside the try lets an error that shows up only when buffered bytes go out
        // still reach the rollback.
        f.Svuota();
    } catch (...) {
        // With the error code overload a truncation that fails does not throw, so the caller
        // receives the original write error.
        std::error_code ec;
        std::filesystem::resize_file(p, static_cast<std::uintmax_t>(pos), ec);
        throw;
    }
    return pos;
}

// Opens `p` at `offset` for reading; false when there is nothing to read.
bool ApriLettura(const std::filesystem::path& p, int64_t offset, std::unique_ptr<TFlussoFile>& f)
{
    // A new record has IndStream -1, so an element never stored stops here before the disk is
    // looked at.
    if (offset < 0 || !std::filesystem::exists(p))
        return false;
    f = std::make_unique<TFlussoFile>(p, TFlussoFile::Modo::Leggi);
    // A position past the end means that record and file disagree; this throws instead of passing
    // for an absent result.
    if (offset > f->Dimensione())
        throw vantor::EFileDanneggiato("File danneggiato o incompleto: \"" + p.filename().string() +
                                       "\" non contiene i risultati alla posizione " + std::to_string(offset));
    f->Posiziona(offset);
    return true;
}

// Writes a 32-bit count and then one 16-bit word per UTF-16 unit. The count is of units, not
// characters or bytes: a character outside the basic plane counts as 2.
void ScriviTestoUtf16(TFlusso& s, const std::string& utf8)
{
    const std::u16string u = vantor::Utf8ToUtf16(utf8);
    s.ScriviInteger(vantor::NarrowChk<int32_t>(u.size()));
    for (char16_t c : u)
        s.ScriviWord(static_cast<uint16_t>(c));
}

std::string LeggiTestoUtf16(TFlusso& s)
{
    const int32_t n = s.LeggiInteger();
    if (n <= 0)
        return {};
    // Tested before the buffer is allocated, so a damaged count cannot ask for a huge one. The
    // product is taken in 64 bits: a count of 1,500,000,000 needs 3,000,000,000 bytes, more than
    // an int32_t holds.
    if (static_cast<int64_t>(n) * 2 > s.Rimanenti())
        throw vantor::EFileDanneggiato("File danneggiato o incompleto: testo del calcolo del solaio oltre la fine del file");
    std::u16string u(static_cast<std::size_t>(n), u'\0');
    for (auto& c : u)
        c = static_cast<char16_t>(s.LeggiWord());
    return vantor::Utf16ToUtf8(u);
}

} // namespace

std::filesystem::path PercorsoBlobSolai(const std::string& nomeBlob) { return NomeFileLavoro("." + nomeBlob); }

// When there is no entry the caller's block stays as it was and nothing reports it, so a caller
// that must know has to preset the block or test beforehand.
void LeggiBloccoRisultatiSolaio(const std::string& nomeBlob, TBloccoRisultatiSolaio& blocco, int64_t offset)
{
    std::unique_ptr<TFlussoFile> f;
    if (!ApriLettura(PercorsoBlobSolai(nomeBlob), offset, f))
        return;
    // A read that throws halfway spoils only this local block.
    TBloccoRisultatiSolaio letto;
    letto.Leggi(*f);
    blocco = letto;
}

void AccodaBloccoRisultatiSolaio(int64_t& offset, const std::string& nomeBlob, const TBloccoRisultatiSolaio& blocco)
{
    std::vector<uint8_t> b(blocco.data(), blocco.data() + blocco.Dimensione);
    // The assignment happens only once the append has returned, so an exception leaves the offset
    // on the previous entry.
    offset = AccodaAlFile(PercorsoBlobSolai(nomeBlob), b);
}

// The entry holds the model, its added loads, the strengthening block (type 11 only), the message,
// the dry results if `secco`, then the module output and codes if not `secco` or strengthened. The
// flag itself is not stored.
void AccodaSolaioMemorizzato(bool secco, int64_t& offset, const std::string& nomeBlob, const ITpdl_class& modello,
                             const TSolaioMemorizzato& d)
{
    TFlussoMemoria s;
    modello.salva_Stream(s);
    modello.salvaCarichi_Agg_stream(s);
    const bool consolidato = modello.CodiceTipoSolaio() == CodiceSolaioConsolidato;
    if (consolidato)
        modello.Consolidamento().Scrivi(s);
    ScriviTestoUtf16(s, d.Messaggio);
    if (secco) {
        // The list of mixed members is written empty; the reader takes it into a local vector that
        // it drops.
        quarnet::SalvaFileVerifiche_Stream(s, d.RisAcciaio, d.RisLegno, {});
        d.SommarioAcciaio.Scrivi(s);
        d.SommarioLegno.Scrivi(s);
    }
    // A dry strengthened floor stores both parts, the members' results above and the module's
    // output here; any other dry floor ends with the summaries.
    if (!secco || consolidato) {
        quarnet::ScriviOutputProgTCont(s, d.Output);
        s.ScriviBytes(d.Codici.data(), d.Codici.size());
    }
    offset = AccodaAlFile(PercorsoBlobSolai(nomeBlob), s.Dati());
}

void LeggiSolaioMemorizzato(bool secco, const std::string& nomeBlob, ITpdl_class& modello, TSolaioMemorizzato& dati,
                            int64_t offset)
{
    LeggiSolaioMemorizzatoDa(secco, PercorsoBlobSolai(nomeBlob), modello, dati, offset);
}

// Without an entry, model and results both stay untouched. Otherwise the model is cleared and
// refilled in place, unlike the results, so after an exception it may be half loaded and must be
// reloaded before use.
void LeggiSolaioMemorizzatoDa(bool secco, const std::filesystem::path& blob, ITpdl_class& modello,
                              TSolaioMemorizzato& dati, int64_t offset)
{
    std::unique_ptr<TFlussoFile> f;
    if (!ApriLettura(blob, offset, f))
        return;
    // Read into a copy: a damaged entry leaves the caller's results as they were.
    TSolaioMemorizzato d = dati;
    modello.Clear();
    modello.apri_stream(*f);
    modello.apriCarichi_Agg_stream(*f);
    // Only apri_stream restores the type code, and the code decides whether a strengthening block
    // follows; the model therefore has to come first in the entry.
    const bool consolidato = modello.CodiceTipoSolaio() == CodiceSolaioConsolidato;
    if (consolidato) {
        TConsolidamentoSolaio c;
        c.Leggi(*f);
        modello.SetConsolidamento(c);
    }
    // Runs once the strengthening is set, and before AvvisoCombinazioni, which reports what this
    // call rebuilt.
    modello.CompletaDati();
    // A floor loaded and then stored again already has the notice in its message, hence the search
    // below: message A with notice B becomes "A B", and stays "A B" at the next load.
    d.Messaggio = LeggiTestoUtf16(*f);
    // What opening the stored floor rebuilt goes into its note, so that the
    // windows and the report that read it say it beside the stored checks.
    if (const auto avviso = modello.AvvisoCombinazioni();
        !avviso.empty() && d.Messaggio.find(avviso) == std::string::npos)
        d.Messaggio = d.Messaggio.empty() ? avviso : d.Messaggio + " " + avviso;
    // Since `d` began as a copy, parts the entry lacks keep the caller's values: a dry floor
    // without strengthening leaves Output and Codici as they were passed in.
    if (secco) {
        std::vector<quarnet::Tbrask_RisVerAstaMista> misto;
        quarnet::ApriFileVerifiche_Stream(*f, d.RisAcciaio, d.RisLegno, misto);
        d.SommarioAcciaio.Leggi(*f);
        d.SommarioLegno.Leggi(*f);
    }
    if (!secco || consolidato) {
        quarnet::LeggiOutputProgTCont(*f, d.Output);
        f->LeggiBytes(d.Codici.data(), d.Codici.size());
    }
    dati = std::move(d);
}

// The classic block and the floor-module entry share one blob and one IndStream, and nothing
// stored tells them apart. Call the reader that matches the last Set.
void TSolaiTraveContinua::get_Risultati_Stc(TBloccoRisultatiSolaio& blocco) const
{
    LeggiBloccoRisultatiSolaio("StcRis", blocco, IndStream);
}
// Storing again does not overwrite: the earlier entry stays in the file, but this record no longer
// points to it.
void TSolaiTraveContinua::Set_Risultati_Stc(const TBloccoRisultatiSolaio& blocco)
{
    AccodaBloccoRisultatiSolaio(IndStream, "StcRis", blocco);
}
void TSolaiTraveContinua::get_Risultati_Pendrel(ITpdl_class& modello, TSolaioMemorizzato& dati) const
{
    LeggiSolaioMemorizzato(SolaioASecco(), "StcRis", modello, dati, IndStream);
}
void TSolaiTraveContinua::Set_Risultati_Pendrel(const ITpdl_class& modello, const TSolaioMemorizzato& dati)
{
    AccodaSolaioMemorizzato(SolaioASecco(), IndStream, "StcRis", modello, dati);
}

void TBalcone::get_Risultati_Stc(TDatiVerSolaio& dati) const
{
    if (IndStream < 0)
        return;
    TBloccoRisultatiSolaio b;
    // The shared block reader does not say whether it found an entry, so the blob is opened
    // directly here. Without this flag a missing file would replace `dati` with the content of an
    // unread block.
    bool letto = false;
    {
        std::unique_ptr<TFlussoFile> f;
        if (ApriLettura(PercorsoBlobSolai("BalRis"), IndStream, f)) {
            b.Leggi(*f);
            letto = true;
        }
    }
    if (letto)
        std::memcpy(dati.data(), b.data(), TDatiVerSolaio::Dimensione);
}
void TBalcone::Set_Risultati_Stc(const TDatiVerSolaio& dati)
{
    // The balcony's single record takes the first 1928 bytes of a full block, because the reader
    // expects an entry of the whole block's size.
    TBloccoRisultatiSolaio b;
    std::memcpy(b.data(), dati.data(), TDatiVerSolaio::Dimensione);
    AccodaBloccoRisultatiSolaio(IndStream, "BalRis", b);
}
void TBalcone::get_Risultati_Pendrel(ITpdl_class& modello, TSolaioMemorizzato& dati) const
{
    LeggiSolaioMemorizzato(SolaioASecco(), "BalRis", modello, dati, IndStream);
}
void TBalcone::Set_Risultati_Pendrel(const ITpdl_class& modello, const TSolaioMemorizzato& dati)
{
    AccodaSolaioMemorizzato(SolaioASecco(), IndStream, "BalRis", modello, dati);
}

uint8_t EsitoCodiciVerificaSolaio(const std::array<uint8_t, 11>& codici, bool annullata)
{
    if (annullata)
        return 1;
    // Positions count from 0, so 10 is the eleventh byte. A code set only at position 8 still
    // gives 1; one set at position 10 gives 3.
    for (int i : {0, 1, 2, 3, 4, 5, 6, 10})
        if (codici[static_cast<std::size_t>(i)] != 0)
            return 3;
    return 1;
}

uint8_t EsitoElementoSolaio(uint8_t esitoSecco, uint8_t esitoModulo)
{
    // Anything but 1 fails the element, 0 included, so the caller must pass 1 for a step it
    // skipped.
    return esitoSecco == 1 && esitoModulo == 1 ? EV_OK : EV_KO;
}

namespace {
// At least one check made, each with a ratio of exactly 0 (a NaN is a
// demand, and fails its check elsewhere).
bool RapportiNulli(std::initializer_list<std::pair<bool, float>> verifiche)
{
    bool fatta = false;
    for (const auto& [eseguita, rapporto] : verifiche) {
        if (!eseguita)
            continue;
        // The comparison is exact: a ratio of 0.0001 is already a demand.
        if (rapporto != 0.0f)
            return false;
        fatta = true;
    }
    // Still false when no check was made, so a member without checks is not reported as one
    // without demand.
    return fatta;
}
} // namespace

bool AstaSeccoSenzaDomanda(const quarnet::TPontar_Output& o)
{
    using O = quarnet::TPontar_OffsetOutput;
    // A section of class 4 fails its resistance whatever the ratio; the
    // check stops before any ratio on missing data or slenderness.
    const uint8_t codice = o.CodiceErrore();
    // In these cases a ratio of 0 says nothing about the demand, so they are ruled out before the
    // ratios are compared.
    if (!o.Superata() || (o.ResistenzaEseguita() && o.ClasseSezione() == 4) || codice == quarnet::PontarDatiMancanti ||
        codice == quarnet::PontarSnellezza)
        return false;
    // Bit 0 says that the bending and shear check of the sheet was made, bit 1 the support check.
    // A value of 2 brings in only the support ratio, 3 both.
    const uint8_t lamiera = o.Get<uint8_t>(O::LamieraVerifiche);
    return RapportiNulli({{o.ResistenzaEseguita(), o.RapportoResistenza()},
                          {(lamiera & 1) != 0, o.Get<float>(O::RapportoFlessioneTaglio)},
                          {(lamiera & 2) != 0, o.Get<float>(O::RapportoAppoggio)},
                          {o.StabilitaEseguita(), o.RapportoStabilita()},
                          {o.DeformabilitaEseguita(), o.RapportoDeformabilita()}});
}

// Each ratio is paired with the flag of its own check, so the value left in the field of a check
// that was not made cannot count as demand.
bool AstaSeccoSenzaDomanda(const quarnet::TQORVA_Result_Verifiche& v)
{
    using O = quarnet::TQORVA_OffsetOutput;
    if (!v.Superata())
        return false;
    return RapportiNulli({{v.FlessioneEseguita(), v.Get<float>(O::RapportoFlessione)},
                          {v.TaglioEseguito(), v.Get<float>(O::RapportoTaglio)},
                          {v.GetBoolean(O::StabilitaEseguita), v.Get<float>(O::RapportoStabilita)},
                          {v.GetBoolean(O::DeformabilitaEseguita), v.Get<float>(O::RapportoDeformabilita)}});
}

void EsitiCampateSolaio(bool secco, const TSolaioMemorizzato& d, int32_t nAste, TSolaiTraveContinua& s)
{
    // The upper bound is the size of EsitiCamp. A count of 0 is accepted and writes nothing;
    // outcomes beyond `nAste` keep their earlier values.
    if (nAste < 0 || nAste > TSolaiTraveContinua::MaxAste)
        vantor::LanciaRangeError(nAste, 0, TSolaiTraveContinua::MaxAste);
    for (int32_t k = 1; k <= nAste; ++k) {
        // Spans count from 1 and the result lists from 0: span 1 reads element 0.
        const auto i = static_cast<std::size_t>(k - 1);
        uint8_t e = 0;
        // The timber list is read only when the steel list is empty, and with both empty the span
        // stays 0. A span beyond the list in use also gets 0: two results for three spans leave
        // the third at 0. The strengthening test that follows can only lower an outcome, never
        // raise it.
        if (secco) {
            // A member that met no demand passed no check: never a pass.
            if (!d.RisAcciaio.empty())
                e = i < d.RisAcciaio.size() && d.RisAcciaio[i].Output.Superata() &&
                            !AstaSeccoSenzaDomanda(d.RisAcciaio[i].Output)
                        ? 1
                        : 0;
            else if (!d.RisLegno.empty())
                e = i < d.RisLegno.size() && d.RisLegno[i].Esito == 1 && !AstaSeccoSenzaDomanda(d.RisLegno[i].Risultati)
                        ? 1
                        : 0;
            // A strengthened timber floor's span passes when its joists
            // and its topping do.
            if (!d.Output.EsitiCampate.empty() && !(i < d.Output.EsitiCampate.size() && d.Output.EsitiCampate[i] == 1))
                e = 0;
        } else if (!d.Output.EsitiCampate.empty()) {
            e = i < d.Output.EsitiCampate.size() ? d.Output.EsitiCampate[i] : 0;
        }
        s.EsitiCamp[k] = e;
    }
}

void ControllaDimensioneFileRecord(const std::filesystem::path& p, std::size_t dimFile, std::size_t dimRecord)
{
    // An empty file passes as zero records. With strips of 16,985 bytes, a file of 33,970 holds
    // two, while 33,971 leaves a remainder of 1 and throws.
    if (dimFile % dimRecord != 0)
        throw vantor::EFileDanneggiato("File danneggiato o incompleto: \"" + p.filename().string() + "\" (" +
                                       std::to_string(dimFile) + " byte non sono un numero intero di record di " +
                                       std::to_string(dimRecord) + " byte)");
}

// ---------------------------------------------------------------------------
namespace {
template <class Img>
void ScriviVett(TFlusso& s, const std::vector<Img>& v)
{
    s.ScriviInteger(vantor::NarrowChk<int32_t>(v.size()));
    for (const auto& x : v)
        x.Scrivi(s);
}
template <class Img>
void LeggiVett(TFlusso& s, std::vector<Img>& v)
{
    // The elements are all created first and then filled in place; whatever the vector held before
    // is dropped.
    v.assign(static_cast<std::size_t>(s.LeggiConteggio(Img::Dimensione)), Img{});
    for (auto& x : v)
        x.Leggi(s);
}
} // namespace

int64_t AccodaRisultatiPlatea(uint8_t materiale, const TDatiOutput_Pia& o)
{
    // Nothing is written in this case, and the -1 returned is an offset that LeggiRisultatiPlatea
    // later treats as no entry.
    if (materiale != 0)
        return -1;
    TFlussoMemoria s;
    // This byte must stay first: the reader of the entry before it looks at it to learn that its
    // own optional blocks are over.
    s.ScriviBoolean(o.BPres_Bl_Sec);
    o.RecordCodiciErrorPia.Scrivi(s);
    o.RecordCodiciError_BlSec.Scrivi(s);
    o.DatiArmPia.DatiArmTaglio.Scrivi(s);
    o.DatiArmPia.Arm_Prog_BloccoP.Scrivi(s);
    ScriviVett(s, o.DatiArmPia.Arm_Prog_BlocchiSec);
    ScriviVett(s, o.DatiArmPia.Arm_T_Punz_BlocciSec);
    o.DatiVerifiche.FlexSlu.Scrivi(s);
    o.DatiVerifiche.Taglio.Scrivi(s);
    o.DatiVerifiche.SLE.Scrivi(s);
    o.DatiVerifiche.RisVer_SLD.Scrivi(s);
    o.DatiVerifiche.Taglio_SLD.Scrivi(s);
    o.DatiVerifiche.DatiControlloSpessore.Scrivi(s);
    o.DatiVerifiche.Ver_BlokSec.Scrivi(s);
    ScriviVett(s, o.DatiVerifiche.Vett_Ver_BlokSec);
    o.RecordVerCapPortante_Pia.Scrivi(s);
    s.ScriviSingle(o.DistArm_ProGraficiz);
    // The optional blocks go out in the order 0xA5, 0xA6, 0xA7, each only when present. The reader
    // tests for each tag once in that same order, so a block written out of turn would not be
    // read.
    if (!o.StaffeOltreZona.empty()) {
        s.ScriviByte(EtichettaStaffeOltreZona);
        s.ScriviInteger(vantor::NarrowChk<int32_t>(o.StaffeOltreZona.size()));
        for (const float v : o.StaffeOltreZona)
            s.ScriviSingle(v);
    }
    if (!o.PerimetriZona.empty()) {
        s.ScriviByte(EtichettaPerimetriZona);
        s.ScriviInteger(vantor::NarrowChk<int32_t>(o.PerimetriZona.size()));
        for (const auto& p : o.PerimetriZona) {
            s.ScriviSingle(p.Rout);
            s.ScriviInteger(p.Perimetri);
        }
    }
    // Presence is tested, not the value: a moment of 0 is written behind its tag and comes back as
    // 0, distinct from no moment.
    if (o.MomentoFessurazione) {
        s.ScriviByte(EtichettaMomentoFessurazione);
        s.ScriviSingle(*o.MomentoFessurazione);
    }
    return AccodaAlFile(NomeFileLavoro(".PlateeRis"), s.Dati());
}

void LeggiRisultatiPlatea(uint8_t materiale, TDatiOutput_Pia& out, int64_t offset)
{
    if (materiale != 0)
        return;
    std::unique_ptr<TFlussoFile> f;
    if (!ApriLettura(NomeFileLavoro(".PlateeRis"), offset, f))
        return;
    auto& s = *f;
    // Starts blank, not as a copy of `out`, so optional blocks the entry lacks come back empty
    // instead of keeping the caller's old ones.
    TDatiOutput_Pia o;
    o.BPres_Bl_Sec = s.LeggiBoolean();
    o.RecordCodiciErrorPia.Leggi(s);
    o.RecordCodiciError_BlSec.Leggi(s);
    o.DatiArmPia.DatiArmTaglio.Leggi(s);
    o.DatiArmPia.Arm_Prog_BloccoP.Leggi(s);
    LeggiVett(s, o.DatiArmPia.Arm_Prog_BlocchiSec);
    LeggiVett(s, o.DatiArmPia.Arm_T_Punz_BlocciSec);
    o.DatiVerifiche.FlexSlu.Leggi(s);
    o.DatiVerifiche.Taglio.Leggi(s);
    o.DatiVerifiche.SLE.Leggi(s);
    o.DatiVerifiche.RisVer_SLD.Leggi(s);
    o.DatiVerifiche.Taglio_SLD.Leggi(s);
    o.DatiVerifiche.DatiControlloSpessore.Leggi(s);
    o.DatiVerifiche.Ver_BlokSec.Leggi(s);
    LeggiVett(s, o.DatiVerifiche.Vett_Ver_BlokSec);
    o.RecordVerCapPortante_Pia.Leggi(s);
    o.DistArm_ProGraficiz = s.LeggiSingle();
    // What follows is the next entry (its leading boolean) or, behind their
    // tags, this entry's links beyond the zones, their perimeters and the
    // plate's cracking moment.
    uint8_t etichetta = s.Fine() ? 0 : s.LeggiByte();
    // A tag that does not match is kept for the next test: an entry with only the cracking moment
    // passes over this block and the following one with 0xA7 still in hand.
    if (etichetta == EtichettaStaffeOltreZona) {
        o.StaffeOltreZona.assign(static_cast<std::size_t>(s.LeggiConteggio(4)), 0.0f);
        for (auto& v : o.StaffeOltreZona) {
            v = s.LeggiSingle();
            // The finite test is needed beside the sign test, because a NaN compared with 0 gives
            // false and would pass.
            if (!std::isfinite(v) || v < 0)
                throw vantor::EFileDanneggiato("File danneggiato o incompleto: \".PlateeRis\" (estensione delle "
                                               "staffe di punzonamento non valida)");
        }
        // Fetches the tag after this block; at the end of the file 0 stands in, which matches no
        // tag.
        etichetta = s.Fine() ? 0 : s.LeggiByte();
    }
    if (etichetta == EtichettaPerimetriZona) {
        // The 8 is the stored size of one pair, a Single and a 32-bit integer.
        o.PerimetriZona.assign(static_cast<std::size_t>(s.LeggiConteggio(8)), {});
        for (auto& p : o.PerimetriZona) {
            p.Rout = s.LeggiSingle();
            p.Perimetri = s.LeggiInteger();
            // Zero is valid for both values, and 10000 perimeters is the largest count accepted.
            if (!std::isfinite(p.Rout) || p.Rout < 0 || p.Perimetri < 0 || p.Perimetri > 10000)
                throw vantor::EFileDanneggiato("File danneggiato o incompleto: \".PlateeRis\" (perimetri delle "
                                               "staffe di punzonamento non validi)");
        }
        etichetta = s.Fine() ? 0 : s.LeggiByte();
    }
    // If the byte in hand belongs to the next entry it is simply dropped: each load opens the file
    // anew and seeks to its own offset.
    if (etichetta == EtichettaMomentoFessurazione) {
        const float m = s.LeggiSingle();
        if (!std::isfinite(m) || m < 0)
            throw vantor::EFileDanneggiato("File danneggiato o incompleto: \".PlateeRis\" (momento di "
                                           "fessurazione non valido)");
        o.MomentoFessurazione = m;
    }
    // Reached only when every block was read and accepted, so a damaged entry throws with `out`
    // unchanged.
    out = std::move(o);
}

} // namespace checkdata
