#include "drawings/fondazioni/UDisegnoPali.h"
#include "drawings/fondazioni/ULetturaRecord.h"

#include <cmath>
#include <cstring>

#include "checkdata/UDatiTraveAccoppiamento.h"
#include "checkdata/UPreferenzeVerifiche.h"
#include "checkdata/UStruttureDatiVerifiche.h"
#include "checks/foundations/URecordPlinto.h"
#include "platform/nubrel/Inputmovra.h"
#include "platform/vantor/Errori.h"
#include "prefs/UCampiPiano.h"

namespace drawings::fondazioni {

// Named, not anonymous: the plinth driver's own record helpers carry the
// same names and the two files may be compiled as one unit.
namespace campi_palo {

// The record's head: what carries the pile (0 a column's plinth), the
// fixed line, the plinth type, the pile's own number.
constexpr std::size_t TestaSostegno = 0, TestaFilo = 2, TestaTipologia = 11, TestaNumeroPalo = 71;

using record::Leggi;

} // namespace campi_palo

TTipoPaloDisegno TipoPaloDaModello(const nubrel::TInputMovra& modello, int NumTipologia)
{
    const auto& t = modello.EditorTipologiePlinti.getTipo(NumTipologia);
    if (t.NumMatCls < 1 || t.NumMatCls > 10) vantor::LanciaRangeError(t.NumMatCls, 1, 10);
    if (t.NumMatAcc < 1 || t.NumMatAcc > 10) vantor::LanciaRangeError(t.NumMatAcc, 1, 10);
    TTipoPaloDisegno p;
    p.CodiceNorma = static_cast<int>(modello.DatiGenModello.StrutturaDatiGenerali.Codici.Normativa);
    checkdata::DescrizioneCalcestruzzo(modello, t.NumMatCls, p.Cls);
    checkdata::DescrizioneAcciaioArmatura(modello, t.NumMatAcc, p.Acciaio);
    // The materials table holds daN/cm².
    p.fck = modello.EditorMateriali.Cls(t.NumMatCls).fck / 10.0f;
    p.fyk = modello.EditorMateriali.AcciaioArm(t.NumMatAcc).fyk / 10.0f;
    p.Altezza = static_cast<int>(std::lround(t.H));
    p.DiametroPalo = t.DiametroPalo;
    p.LunghezzaPalo = t.LunghezzaPalo;
    p.Micropalo = t.CategoriaPalo == vantor2::TTipologiaPlinti::Micropalo;
    const auto& pv = checkdata::PreferenzeVerifiche();
    p.LungCommFer = pv.LungCommFer;
    p.ArmaturaUniforme = pv.Plinti.b[prefs::plinti::Palo_ArmUniforme] != 0;
    return p;
}

DatiPaloCA LeggiDatiPaloCA(std::span<const uint8_t> record, int numeroRecord, const TTipoPaloDisegno& tipo)
{
    using namespace campi_palo;
    namespace P = checkdata::plinto;
    namespace Q = checks::ris_plinto::palo;
    if (record.size() != P::Dimensione)
        throw vantor::EMovra("Plinto n. " + std::to_string(numeroRecord) + ": record di " +
                             std::to_string(record.size()) + " byte invece di " + std::to_string(P::Dimensione) +
                             ", foglio del palo non disegnato.");
    // The pile record opens the base-envelope results.
    const auto r = record.subspan(P::Blocchi[0] + checks::ris_plinto::Inizio);
    DatiPaloCA d;
    d.CodiceNorma = tipo.CodiceNorma;
    d.Cls = tipo.Cls;
    d.Acciaio = tipo.Acciaio;
    d.fck = tipo.fck;
    d.fyk = tipo.fyk;
    d.Numero = record[TestaSostegno] == 0 ? Leggi<int32_t>(record, TestaFilo) : Leggi<int32_t>(record, TestaNumeroPalo);
    d.L = tipo.LunghezzaPalo;
    d.R = tipo.DiametroPalo / 2;
    d.c = Leggi<float>(r, Q::cop);
    d.n = Leggi<int32_t>(r, Q::NumeroFerriLong);
    d.fi = static_cast<float>(r[Q::FiArmLong]) / 10.0f;
    d.fis = static_cast<float>(r[Q::FiStaffe]) / 10.0f;
    d.H = tipo.Altezza;
    d.s = Leggi<float>(r, Q::PassoAsCerch);
    d.sc = Leggi<float>(r, Q::PassoAsCerchZonaCritica);
    d.Lc = Leggi<float>(r, Q::LunghZonaCritica);
    d.Lb = tipo.LungCommFer;
    if (!tipo.ArmaturaUniforme && r[Q::Arm_Long_Pali_Unif] == 0) d.nInf = Leggi<int32_t>(r, Q::NumeroFerriLongINF);
    return d;
}

TPaloDisegnato DisegnaPaloPlintoCaricato(TModExpDxfReader& w, std::span<const uint8_t> record, int numeroRecord,
                                         const TTipoPaloDisegno& tipo, TLunghezzeFerriPlinto& Lunghezze)
{
    const std::string chi = "Plinto n. " + std::to_string(numeroRecord);
    if (tipo.Micropalo)
        throw vantor::EMovra(chi + ": il foglio dei micropali non e' ancora disegnato.");
    const DatiPaloCA d = LeggiDatiPaloCA(record, numeroRecord, tipo);
    if (d.nInf > 0)
        throw vantor::EMovra(chi + ": il palo con la parte inferiore armata a parte non e' ancora disegnato.");
    Lunghezze.fill(0.0f);
    return DisegnaPaloCA(w, d, Lunghezze);
}

} // namespace drawings::fondazioni
