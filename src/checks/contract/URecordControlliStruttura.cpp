/*
 * Saves the record of the structure's regularity and stiffness checks to a binary file and reads
 * it back. Values follow each other without names or tags, so CsScrivi and CsLeggi must go through
 * the fields in exactly the same order. Small helpers write each vector as a count followed by its
 * elements and each matrix as a count of such rows. Salva and Legge wrap the two passes with a
 * memory stream: a failed write is reported to the caller, while a failed read leaves an empty
 * record.
 */
#include "checks/contract/URecordControlliStruttura.h"

#include <exception>
#include <string>
#include <system_error>
#include <utility>

#include "platform/vantor/Errori.h"
#include "platform/vantor/Flussi.h"

namespace checks {

// ---------------------------------------------------------------------------
// ".CtrlStru"

namespace {

// The count comes first, so an empty vector is just a zero and the reader knows how many elements
// to take.
void CsScriviVetS(vantor::TFlusso& s, const TVetSingle& v)
{
    s.ScriviInteger(static_cast<int32_t>(v.size()));
    for (float x : v)
        s.ScriviSingle(x);
}
void CsScriviVetD(vantor::TFlusso& s, const TVetDouble& v)
{
    s.ScriviInteger(static_cast<int32_t>(v.size()));
    for (double x : v)
        s.ScriviDouble(x);
}
void CsScriviVetB(vantor::TFlusso& s, const TVetBoolean& v)
{
    s.ScriviInteger(static_cast<int32_t>(v.size()));
    for (bool x : v)
        s.ScriviBoolean(x);
}
void CsScriviVetP(vantor::TFlusso& s, const vantor::TVetPointS& v)
{
    s.ScriviInteger(static_cast<int32_t>(v.size()));
    for (const auto& p : v) {
        s.ScriviSingle(p.X);
        s.ScriviSingle(p.Y);
    }
}
// Each row carries its own count, so rows may differ in length.
void CsScriviMatS(vantor::TFlusso& s, const TMatSingle& m)
{
    s.ScriviInteger(static_cast<int32_t>(m.size()));
    for (const auto& r : m)
        CsScriviVetS(s, r);
}
void CsScriviMatB(vantor::TFlusso& s, const TMatBoolean& m)
{
    s.ScriviInteger(static_cast<int32_t>(m.size()));
    for (const auto& r : m)
        CsScriviVetB(s, r);
}

// Readers: every count is bounded by the bytes left, so that a damaged file
// cannot ask for gigabytes.
TVetSingle CsLeggiVetS(vantor::TFlusso& s)
{
    // The argument is the bytes one element takes in the file and has to match what the writer
    // puts out: 4 for a single, 8 for a double or a pair of singles, 1 for a boolean.
    TVetSingle v(static_cast<std::size_t>(s.LeggiConteggio(4)));
    for (auto& x : v)
        x = s.LeggiSingle();
    return v;
}
TVetDouble CsLeggiVetD(vantor::TFlusso& s)
{
    TVetDouble v(static_cast<std::size_t>(s.LeggiConteggio(8)));
    for (auto& x : v)
        x = s.LeggiDouble();
    return v;
}
TVetBoolean CsLeggiVetB(vantor::TFlusso& s)
{
    TVetBoolean v(static_cast<std::size_t>(s.LeggiConteggio(1)));
    // Assigning by index also works for a packed std::vector<bool>, whose elements cannot be bound
    // to an `auto&`.
    for (std::size_t i = 0; i < v.size(); ++i)
        v[i] = s.LeggiBoolean();
    return v;
}
vantor::TVetPointS CsLeggiVetP(vantor::TFlusso& s)
{
    vantor::TVetPointS v(static_cast<std::size_t>(s.LeggiConteggio(8)));
    for (auto& p : v) {
        p.X = s.LeggiSingle();
        p.Y = s.LeggiSingle();
    }
    return v;
}
TMatSingle CsLeggiMatS(vantor::TFlusso& s)
{
    // A row's length is unknown at this point, but its own count takes 4 bytes at least, and that
    // is enough to bound the number of rows.
    TMatSingle m(static_cast<std::size_t>(s.LeggiConteggio(4)));
    for (auto& r : m)
        r = CsLeggiVetS(s);
    return m;
}
TMatBoolean CsLeggiMatB(vantor::TFlusso& s)
{
    TMatBoolean m(static_cast<std::size_t>(s.LeggiConteggio(4)));
    for (auto& r : m)
        r = CsLeggiVetB(s);
    return m;
}

// This order is the file format. Moving a field, or adding one in the middle, makes existing files
// read wrongly while their version still matches; additions belong at the end, where CsLeggi can
// test for them.
void CsScrivi(vantor::TFlusso& s, const TdatiStruCA& d)
{
    // Written as the record holds it. If it differs from VersioneCtrlStru, CsLeggi will refuse the
    // file, so it has to be set before saving.
    s.ScriviInteger(d.Versione);
    const auto& p = d.RegPia;
    CsScriviVetP(s, p.DK);
    CsScriviVetP(s, p.DM);
    CsScriviVetB(s, p.DK_Esito_X);
    CsScriviVetB(s, p.DM_Esito_X);
    CsScriviVetB(s, p.DK_Esito_Y);
    CsScriviVetB(s, p.DM_Esito_Y);
    s.ScriviSingle(p.RappR);
    CsScriviVetP(s, p.Sporg_Rientri);
    s.ScriviSingle(p.LrifX);
    s.ScriviSingle(p.LrifY);
    CsScriviVetS(s, p.AreePiani);
    CsScriviMatS(s, p.AreeRientranze);
    CsScriviMatS(s, p.PercRientranze);
    CsScriviMatB(s, p.RI_Esito);
    // No count is written for these flags: the reader takes as many as its own container holds, so
    // that size is part of the format.
    for (bool e : p.Esito)
        s.ScriviBoolean(e);
    s.ScriviBoolean(p.EsitoGen);
    const auto& h = d.RegAlt;
    CsScriviVetS(s, h.VarMasse);
    CsScriviVetS(s, h.VarRigX);
    CsScriviVetS(s, h.VarRigY);
    CsScriviVetD(s, h.ResEff);
    CsScriviVetD(s, h.ResRichX);
    CsScriviVetD(s, h.ResRichY);
    CsScriviVetS(s, h.RappConf);
    CsScriviVetB(s, h.EsitoMasse);
    CsScriviVetB(s, h.EsitoRigX);
    CsScriviVetB(s, h.EsitoRigY);
    CsScriviVetS(s, h.LrifX);
    CsScriviVetS(s, h.LrifY);
    CsScriviMatS(s, h.Rientri);
    for (bool e : h.Esito)
        s.ScriviBoolean(e);
    s.ScriviBoolean(h.EsitoGen);
    const auto& t = d.StruCA;
    // The order of the pointers in this list is the order in the file; the list in CsLeggi has to
    // match it entry by entry.
    for (const auto* v : {&t.ResO_pil, &t.ResV_pil, &t.ResO_par, &t.ResV_par, &t.RigXPiano, &t.RigYPiano, &t.Jr})
        CsScriviVetD(s, *v);
    CsScriviVetS(s, t.r);
    CsScriviVetS(s, t.Ls);
    CsScriviVetS(s, t.Rapp);
    s.ScriviByte(t.Def);
    CsScriviVetB(s, t.Esito_Tors);
    CsScriviVetD(s, t.MassePiano);
    s.ScriviDouble(t.Mup);
    s.ScriviDouble(t.Mtot);
    s.ScriviSingle(t.rapp_pend);
    CsScriviVetB(s, t.Esito);
    s.ScriviByte(t.Tipo);
    s.ScriviBoolean(d.esito);
    const auto& i = d.DatiImp;
    for (const auto* v : {&i.Hedx, &i.Hedy, &i.Qedx, &i.Qedy, &i.RisImpX, &i.RisImpY})
        CsScriviVetD(s, *v);
    s.ScriviBoolean(i.Esito);
    const auto& q = d.DatiTeta;
    for (const auto* v : {&q.P, &q.Vx, &q.Vy, &q.dx, &q.dy, &q.H, &q.TetaX, &q.TetaY})
        CsScriviVetD(s, *v);
    s.ScriviByte(q.Code);
    s.ScriviBoolean(q.Esito);
    // These belong to RegAlt but are written here, after everything else, so that the fields
    // before them keep their place in the file.
    CsScriviVetB(s, h.SenzaRigX);
    CsScriviVetB(s, h.SenzaRigY);
    s.ScriviInteger(static_cast<int32_t>(h.PareteSenzaRighe.size()));
    for (const auto& w : h.PareteSenzaRighe)
        for (int32_t x : w)
            s.ScriviInteger(x);
}

void CsLeggi(vantor::TFlusso& s, TdatiStruCA& d)
{
    d.Versione = s.LeggiInteger();
    // Checked before anything else is read, because with another version the bytes that follow
    // could not be assigned to fields reliably.
    if (d.Versione != VersioneCtrlStru)
        throw vantor::EFileDanneggiato("versione " + std::to_string(d.Versione));
    auto& p = d.RegPia;
    p.DK = CsLeggiVetP(s);
    p.DM = CsLeggiVetP(s);
    p.DK_Esito_X = CsLeggiVetB(s);
    p.DM_Esito_X = CsLeggiVetB(s);
    p.DK_Esito_Y = CsLeggiVetB(s);
    p.DM_Esito_Y = CsLeggiVetB(s);
    p.RappR = s.LeggiSingle();
    p.Sporg_Rientri = CsLeggiVetP(s);
    p.LrifX = s.LeggiSingle();
    p.LrifY = s.LeggiSingle();
    p.AreePiani = CsLeggiVetS(s);
    p.AreeRientranze = CsLeggiMatS(s);
    p.PercRientranze = CsLeggiMatS(s);
    p.RI_Esito = CsLeggiMatB(s);
    for (auto&& e : p.Esito)
        e = s.LeggiBoolean();
    p.EsitoGen = s.LeggiBoolean();
    auto& h = d.RegAlt;
    h.VarMasse = CsLeggiVetS(s);
    h.VarRigX = CsLeggiVetS(s);
    h.VarRigY = CsLeggiVetS(s);
    h.ResEff = CsLeggiVetD(s);
    h.ResRichX = CsLeggiVetD(s);
    h.ResRichY = CsLeggiVetD(s);
    h.RappConf = CsLeggiVetS(s);
    h.EsitoMasse = CsLeggiVetB(s);
    h.EsitoRigX = CsLeggiVetB(s);
    h.EsitoRigY = CsLeggiVetB(s);
    h.LrifX = CsLeggiVetS(s);
    h.LrifY = CsLeggiVetS(s);
    h.Rientri = CsLeggiMatS(s);
    for (auto&& e : h.Esito)
        e = s.LeggiBoolean();
    h.EsitoGen = s.LeggiBoolean();
    auto& t = d.StruCA;
    for (auto* v : {&t.ResO_pil, &t.ResV_pil, &t.ResO_par, &t.ResV_par, &t.RigXPiano, &t.RigYPiano, &t.Jr})
        *v = CsLeggiVetD(s);
    t.r = CsLeggiVetS(s);
    t.Ls = CsLeggiVetS(s);
    t.Rapp = CsLeggiVetS(s);
    t.Def = s.LeggiByte();
    t.Esito_Tors = CsLeggiVetB(s);
    t.MassePiano = CsLeggiVetD(s);
    t.Mup = s.LeggiDouble();
    t.Mtot = s.LeggiDouble();
    t.rapp_pend = s.LeggiSingle();
    t.Esito = CsLeggiVetB(s);
    t.Tipo = s.LeggiByte();
    d.esito = s.LeggiBoolean();
    auto& i = d.DatiImp;
    for (auto* v : {&i.Hedx, &i.Hedy, &i.Qedx, &i.Qedy, &i.RisImpX, &i.RisImpY})
        *v = CsLeggiVetD(s);
    i.Esito = s.LeggiBoolean();
    auto& q = d.DatiTeta;
    for (auto* v : {&q.P, &q.Vx, &q.Vy, &q.dx, &q.dy, &q.H, &q.TetaX, &q.TetaY})
        *v = CsLeggiVetD(s);
    q.Code = s.LeggiByte();
    q.Esito = s.LeggiBoolean();
    // The storeys without stiffness close the record; a file written before
    // they were kept ends here and names none. Readers that do not know them
    // stop before them.
    if (!s.Fine()) {
        d.RegAlt.SenzaRigX = CsLeggiVetB(s);
        d.RegAlt.SenzaRigY = CsLeggiVetB(s);
    }
    // The walls left out for rows missing from the results follow; older
    // files end before them.
    if (!s.Fine()) {
        // The 12 has to equal the bytes CsScrivi writes for one wall, since the inner loop reads a
        // wall's integers without a count.
        d.RegAlt.PareteSenzaRighe.resize(static_cast<std::size_t>(s.LeggiConteggio(12)));
        for (auto& w : d.RegAlt.PareteSenzaRighe)
            for (auto& x : w)
                x = s.LeggiInteger();
    }
}

} // namespace

// The record is built completely in memory before the file is touched. Errors in writing are
// rethrown with the file name and the original reason in the message.
void TdatiStruCA::Salva(const std::filesystem::path& nome) const
{
    vantor::TFlussoMemoria s;
    CsScrivi(s, *this);
    try {
        s.SalvaSuFile(nome);
    } catch (const std::exception& e) {
        throw vantor::EMovra("Impossibile scrivere il file \"" + nome.string() + "\": " + e.what());
    }
}

void TdatiStruCA::Legge(const std::filesystem::path& nome)
{
    std::error_code ec;
    // The error_code form does not throw: a path that cannot be examined is treated like a missing
    // file. Only Versione is then cleared, and the other fields keep what they held.
    if (!std::filesystem::exists(nome, ec)) {
        Versione = 0;
        return;
    }
    // Read into a separate record, so that a failure halfway through cannot leave a mix of old and
    // new fields in this one.
    TdatiStruCA letto;
    try {
        vantor::TFlussoMemoria s;
        s.CaricaDaFile(nome);
        CsLeggi(s, letto);
    } catch (const std::exception&) {
        // A damaged file means "not computed": the check run computes the
        // record again rather than showing half of it.
        *this = TdatiStruCA{};
        return;
    }
    *this = std::move(letto);
}

} // namespace checks
