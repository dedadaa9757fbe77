// The steel-member designer's input from the node's members (profiles,
// strengths, forces, bracing) and the activation of a designed joint in
// the registry: its slot, group, members and stored designer record.
#include <algorithm>
#include <cmath>
#include <array>
#include <cstring>
#include <string>
#include <utility>

#include "checkdata/preparation/UModelloVerifiche.h"
#include "modules/udf/UDF_DefUnioni.h"
#include "modules/udf/UDF_Elaborazione.h"
#include "modules/udf/UDF_unioni3dVar.h"
#include "platform/nubrel/Inputmovra.h"
#include "platform/vantor/Errori.h"
#include "platform/vantor/Matematica.h"

namespace udf {

namespace {

// Rounds in the current floating-point mode, by default halves to even: 2.5 gives 2 and 3.5 gives
// 4. The range test is written negated so that NaN, which fails every comparison, is also
// rejected; a non-finite value is reported as 0.
int32_t Arrotondato(double v)
{
    const double r = std::nearbyint(v);
    if (!(r >= -2147483648.0 && r <= 2147483647.0))
        vantor::LanciaRangeError(static_cast<long long>(std::isfinite(r) ? r : 0), -2147483647LL - 1, 2147483647LL);
    return static_cast<int32_t>(r);
}

} // namespace

// Brings angles above 180 to the negative side: 270 becomes -90 and 180 stays 180. Only one turn
// is removed, so the input is expected within 0 to 360.
float TUdf_Dati::ConvertiAlzoSezione(float Alzo) { return Alzo <= 180 ? Alzo : Alzo - 360; }

// Class 1 holds the same shapes that the admission test of UNI_UdfCE_02 accepts for members
// running in opposite senses; every other shape gives 2.
uint8_t TUdf_Dati::Carica_Dati_ProfType(uint8_t f)
{
    return (f >= 2 && f <= 5) || f == 21 || (f >= 23 && f <= 25) ? 1 : 2;
}

// The material number is checked first, so a bad one raises even without a model; a valid one
// without a model gives 0. For an assessed existing material the strength may be lowered: fk 2350
// with a test mean of 2600 and FC 1.2 gives about 2167. The result stays in the model's unit.
float TUdf_Dati::LeggeSigmaAcciaioCarp(int32_t n) const
{
    if (n < 1 || n > vantor2::NumMaterialiPerTipo)
        vantor::LanciaRangeError(n, 1, vantor2::NumMaterialiPerTipo);
    if (InputMovra == nullptr)
        return 0;
    const auto& g = InputMovra->EditorMateriali.Generico(vantor2::TTipoMateriale::AcciaioCarpenteria, n);
    // The division by 10 turns the model's daN/cm² into the N/mm² that AcciaioUnioneEsistente
    // works in, and the return line converts back. The adjusted fu is not used here.
    float fy = g.fk / 10.0f, fu = g.fk2 / 10.0f;
    return AcciaioUnioneEsistente(*InputMovra, n, fy, fu) ? fy * 10.0f : g.fk;
}

namespace {

// The tests' mean and FC of an existing material of an assessed model; false
// for any other (a new design, a material not from tests, no mean stored).
bool MediaProveEsistente(const nubrel::TInputMovra& m, vantor2::TTipoMateriale tipo, int32_t n, float& fm, float& FC)
{
    // The range test stands first so that the material editor is not queried with a bad number.
    // Here a bad number means "not existing" and raises nothing.
    if (n < 1 || n > vantor2::NumMaterialiPerTipo || !checkdata::ValutazionePGAModello(m) ||
        !m.EditorMateriali.Esistente(tipo, n))
        return false;
    const auto e = m.EditorMateriali.MaterialeEsistente(tipo, n);
    // Both outputs are written before they are judged, so after a false result they may hold
    // unusable values. The callers ignore them in that case.
    fm = e.fm, FC = e.FC;
    return fm > 0 && FC >= 1;
}

} // namespace

// Replaces fck by the mean over FC, whether that is higher or lower than the value passed in: 280
// with FC 1.35 gives about 207. On false, fck is left untouched.
bool CalcestruzzoUnioneEsistente(const nubrel::TInputMovra& m, int32_t n, float& fck)
{
    float fm = 0, FC = 1;
    if (!MediaProveEsistente(m, vantor2::TTipoMateriale::Cls, n, fm, FC))
        return false;
    fck = fm / FC;
    return true;
}

float FckUnione(const nubrel::TInputMovra& m, int32_t n)
{
    // The nominal strength is loaded first and stays in place when the call below returns false,
    // which is why its result can be ignored.
    float fck = m.EditorMateriali.Cls(n).fck;
    CalcestruzzoUnioneEsistente(m, n, fck);
    return fck;
}

// Both strengths are in N/mm² and are only ever lowered. The result says whether the material is
// an assessed existing one, not whether fy changed: a mean of 3000 with FC 1.2 gives 250, which
// leaves a fy of 235 as it is and still returns true.
bool AcciaioUnioneEsistente(const nubrel::TInputMovra& m, int32_t n, float& fy, float& fu)
{
    float fm = 0, FC = 1;
    if (!MediaProveEsistente(m, vantor2::TTipoMateriale::AcciaioCarpenteria, n, fm, FC))
        return false;
    // daN/cm² in the model, N/mm² here.
    const float fyE = fm / FC / 10.0f;
    if (fyE < fy) {
        // fu is capped by the value FuAcciaio gives for the reduced fy, so that the ultimate
        // strength does not stay at that of the nominal grade.
        fy = fyE;
        fu = std::min(fu, static_cast<float>(FuAcciaio(fy)));
    }
    return true;
}

// Without a model the joints follow DM2018.
vantor::TNormativa NormaModelloUnioni(const TUdf_Dati& d)
{
    return d.InputMovra != nullptr ? d.InputMovra->DatiGenModello.StrutturaDatiGenerali.Codici.Normativa
                                   : vantor::TNormativa::DM2018;
}

// Looks the number up among the structural steels. A result of 1 leaves a strength unchanged when
// divided by it, so callers need no separate case for new material.
double FCBulloniUnione(const nubrel::TInputMovra& m, int32_t n)
{
    float fm = 0, FC = 1;
    if (!MediaProveEsistente(m, vantor2::TTipoMateriale::AcciaioCarpenteria, n, fm, FC))
        return 1;
    return FC;
}

// Tells whether the node can be looked up in the model's node grid. The storey is compared before
// the position within it, because numElementi is asked for that storey.
bool TUdf_Dati::SeNodoDelModello(int32_t NumNodo) const
{
    const auto& n = Nodo(NumNodo);
    if (InputMovra == nullptr || n.Num_NodoGlo <= 0 || n.Num_Filo < 1)
        return false;
    const auto& g = InputMovra->GestioneNodi;
    return n.Piano <= g.numPiani() && n.Num_Filo <= g.numElementi(n.Piano);
}

// Gives 0 for a node that is not in the model, the same value as VincoliNodo below; a caller
// cannot tell this from a stored 0.
int32_t TUdf_Dati::TipoPlintoNodo(int32_t NumNodo) const
{
    if (!SeNodoDelModello(NumNodo))
        return 0;
    const auto& n = Nodo(NumNodo);
    return InputMovra->GestioneNodi.getNodo(n.Piano, n.Num_Filo).TipoPlinto;
}

uint16_t TUdf_Dati::VincoliNodo(int32_t NumNodo) const
{
    if (!SeNodoDelModello(NumNodo))
        return 0;
    const auto& n = Nodo(NumNodo);
    return InputMovra->GestioneNodi.getNodo(n.Piano, n.Num_Filo).Vincoli;
}

// Writes one member's profile into the working record DatiTM: k == 1 selects the first member's
// fields, any other k the second's. With IndAstaTrov at 0 or below nothing is written and the
// earlier contents remain.
void TUdf_Dati::LeggeDatiProfilato_Old(int32_t k, int32_t IndAstaTrov, const TUdf_Dati_SelezElemento_Asta& a)
{
    if (IndAstaTrov <= 0)
        return;
    auto& r = DatiTM;
    const auto& t = Tipo(a.Tip);
    const auto& p = t.Prof;
    const bool primo = k == 1;
    // Cut to 20 characters, the room the record has after the length byte.
    const std::string nome = p.Nome.substr(0, 20);
    const std::size_t on = primo ? TDatiUdfTM::NomeProfilo1 : TDatiUdfTM::NomeProfilo2;
    r.Scrivi<uint8_t>(on, static_cast<uint8_t>(nome.size()));
    // All 20 places are written, with zeros past the end, so that no letters of a longer earlier
    // name survive.
    for (std::size_t i = 0; i < 20; ++i)
        r.Scrivi<uint8_t>(on + 1 + i, i < nome.size() ? static_cast<uint8_t>(nome[i]) : 0);
    r.Scrivi<float>(primo ? TDatiUdfTM::ProfiloB1 : TDatiUdfTM::ProfiloB2, p.b);
    r.Scrivi<float>(primo ? TDatiUdfTM::ProfiloTf1 : TDatiUdfTM::ProfiloTf2, p.tf);
    r.Scrivi<float>(primo ? TDatiUdfTM::ProfiloH1 : TDatiUdfTM::ProfiloH2, p.H);
    r.Scrivi<float>(primo ? TDatiUdfTM::ProfiloR1 : TDatiUdfTM::ProfiloR2, p.r);
    // A tube has one thickness only: its second takes the first.
    r.Scrivi<float>(primo ? TDatiUdfTM::ProfiloTw1 : TDatiUdfTM::ProfiloTw2,
                    p.Forma == 7 || p.Forma == 9 ? p.tf : p.tw);
    r.Scrivi<float>(primo ? TDatiUdfTM::Sigma1 : TDatiUdfTM::Sigma2,
                    t.NumMat >= 1 ? LeggeSigmaAcciaioCarp(t.NumMat) : 0.0f);
}

// Fills the profile of brace NumCtv. The parameter Tipo hides the method of the same name, hence
// this->Tipo below. For a compound section with a gap, the rounded gap becomes the gusset
// thickness: a Dist of 9.6 gives 10.
void TUdf_Dati::LeggeDatiProfilatoControvento_OLD(uint8_t NumCtv, int32_t Tipo, const TProfilato& Prof)
{
    const auto& t = this->Tipo(Tipo);
    TDatiUdfTM::TProfiloControvento p;
    p.Singolo = t.NumSezComp == 0;
    const char c = Prof.Nome.empty() ? ' ' : Prof.Nome[0];
    // Chosen by the first letter of the profile's name: "UPN 100" gives 2, while an empty name or
    // any other letter gives 1.
    p.Forma = c == 'U' ? 2 : c == 'T' ? 3 : c == 'R' ? 4 : 1;
    // The shape by the name alone would take an I for an angle: the
    // catalogue's shape goes beside it.
    p.FormaProf = Prof.Forma;
    p.B = Prof.b, p.H = Prof.H, p.T1 = Prof.tw, p.T2 = Prof.tf;
    p.Sigma = t.NumMat >= 1 ? LeggeSigmaAcciaioCarp(t.NumMat) : 0.0f;
    DatiTM.SetControventoProfilo(NumCtv, p);
    // Two profiles with a gap: the gusset goes between them.
    if (t.Dist > 0 && t.NumSezComp != 0)
        DatiTM.SetFazzoletto(Arrotondato(t.Dist));
}

// Merges one set of forces into the working record, for the first member when IndSoll is 1 and for
// the second otherwise; 0 means that the forces are not wanted. The extremes are always widened,
// and then the set goes to either the single action or the envelope.
void TUdf_Dati::DatiOld_AssegnaSollecitazioni(int32_t IndSoll, int32_t NumAzione, const TUdf_Dati_SelezElemento_Asta& a,
                                              const TUdf_Dati_SollUdf& soll)
{
    if (IndSoll == 0)
        return;
    const auto g = ConverteSollecitazioniOLD(a, soll);
    auto& r = DatiTM;
    const bool primo = IndSoll == 1;
    // Every set of forces, whatever the case keeps of it, also widens the
    // member's extremes: the designers check each sign.
    r.AggiungiEstremi(primo ? 1 : 2, {g.SN, g.M1, g.M2, g.T1, g.T2});
    // In single-action kinds a set other than number 1 overwrites the three integers, so the last
    // call determines what remains. Set number 1 goes to the envelope even for these kinds.
    if (NumAzione != 1 && TDatiUdfTM::CasoAzioneSingola(r.Caso())) {
        const std::size_t o = primo ? TDatiUdfTM::Azione1 : TDatiUdfTM::Azione2;
        r.Scrivi<int32_t>(o, Arrotondato(g.SN));
        r.Scrivi<int32_t>(o + 4, Arrotondato(g.M1));
        r.Scrivi<int32_t>(o + 8, Arrotondato(g.T1));
        return;
    }
    // Reads the stored value and merges the new one into it, so values left over from an earlier
    // joint would carry into this one unless the record was reset.
    const auto cresci = [&](std::size_t o, float v) {
        r.Scrivi<float>(o, static_cast<float>(vantor::Matematica::MaxAbsSgn(r.Leggi<float>(o), v)));
    };
    // The two envelopes are laid out differently: the first has five values with T1 at +12, the
    // second has three with T1 at +8.
    if (primo) {
        const std::size_t o = TDatiUdfTM::Inviluppo1;
        cresci(o, g.SN), cresci(o + 4, g.M1), cresci(o + 8, g.M2), cresci(o + 12, g.T1), cresci(o + 16, g.T2);
    } else {
        const std::size_t o = TDatiUdfTM::Inviluppo2;
        cresci(o, g.SN), cresci(o + 4, g.M1), cresci(o + 8, g.T1);
    }
}

// The profile slot and the force slot are chosen separately: IndSoll at 0 loads the profile alone,
// and NumElemTrov at 0 loads the forces alone.
void TUdf_Dati::DatiOld_AssegnaDatiAsta(int32_t IndAsta, int32_t IndSoll, int32_t NumElemTrov,
                                        const TUdf_Dati_SelezElemento_Asta& a)
{
    LeggeDatiProfilato_Old(IndAsta, NumElemTrov, a);
    DatiOld_AssegnaSollecitazioniAsta(IndSoll, a);
}

void TUdf_Dati::DatiOld_AssegnaSollecitazioniAsta(int32_t IndSoll, const TUdf_Dati_SelezElemento_Asta& a)
{
    if (IndSoll <= 0)
        return;
    // The n and p sets are also combined crosswise, exchanging M12 and T12. With M12/M13 of -5/-8
    // in n and 4/9 in p, the mixed sets are 4/-8 and -5/9, so all four pairings reach the record.
    auto misto1 = a.Soll.n, misto2 = a.Soll.p;
    misto1.M12 = a.Soll.p.M12, misto1.T12 = a.Soll.p.T12;
    misto2.M12 = a.Soll.n.M12, misto2.T12 = a.Soll.n.T12;
    DatiOld_AssegnaSollecitazioni(IndSoll, 1, a, a.Soll.n);
    DatiOld_AssegnaSollecitazioni(IndSoll, 2, a, a.Soll.p);
    DatiOld_AssegnaSollecitazioni(IndSoll, 2, a, misto1);
    DatiOld_AssegnaSollecitazioni(IndSoll, 2, a, misto2);
}

// Loads one brace into place NumCtv, 1 to 4, of the working record. NumAstaCtv is its position in
// the bracing selection, and 0 means no brace there.
void TUdf_Dati::DatiOld_AssegnaDatiAstaCtv(int32_t NumNodo, uint8_t Direzione, uint8_t NumCtv, uint8_t NumAstaCtv)
{
    if (NumCtv < 1 || NumCtv > 4)
        vantor::LanciaRangeError(NumCtv, 1, 4);
    if (NumAstaCtv > MaxSelez)
        vantor::LanciaRangeError(NumAstaCtv, 0, MaxSelez);
    // Written before the early return, so that an empty place is explicitly marked absent and does
    // not keep the mark of an earlier joint.
    DatiTM.SetControventoPresente(NumCtv, NumAstaCtv > 0);
    if (NumAstaCtv == 0)
        return;
    const auto& b = Selez.Ctv.Elem[NumAstaCtv];
    // Its pull and push reach the joint with its elevation: at a base, the
    // tension of a brace lifts the column's foot. Its end shear, in
    // whichever direction, with it: both local shears at their largest
    // sizes together.
    const double V = std::hypot(std::max(std::abs(b.Soll.p.T12), std::abs(b.Soll.n.T12)),
                                std::max(std::abs(b.Soll.p.T13), std::abs(b.Soll.n.T13)));
    DatiTM.SetControvento(NumCtv,
                          {b.Alzo, std::max(b.Soll.p.N, b.Soll.n.N), std::min(b.Soll.p.N, b.Soll.n.N), V});
    LeggeDatiProfilatoControvento_OLD(NumCtv, b.Tip, Tipo(b.Tip).Prof);
    const auto& t = Tipo(b.Tip);
    // A single profile without gap: the gusset the line of bracing needs.
    if (t.Dist == 0 && t.NumSezComp == 0) {
        // Indexed by node number, hence the extra element for numbers that run up to NumNodi. It
        // starts cleared for each brace, so one search does not block the next.
        std::vector<bool> visti(static_cast<std::size_t>(NumNodi) + 1, false);
        int32_t contatore = 0;
        const float f = CercaSpessoreFazzolettoNodiCollegati(b.Num, NumNodo, Direzione, visti, contatore);
        // Keeps the thicker gusset when several braces meet: 8 already stored and 9.7 found give
        // 10.
        DatiTM.SetFazzoletto(std::max(DatiTM.Fazzoletto(), Arrotondato(f)));
    }
}

// -1 opens a new group; any other value is the index of a source joint whose group is inherited.
// The limit is checked before the increment because the number is stored in 16 bits, and a refused
// request leaves the counter unchanged.
int32_t TUdf_Dati::AssegnaGruppo(int32_t NumUniSorg)
{
    if (NumUniSorg == -1) {
        if (NumGruppoUnione >= 32767)
            vantor::LanciaRangeError(NumGruppoUnione + 1LL, -32768, 32767);
        return ++NumGruppoUnione;
    }
    return Unione(NumUniSorg).NumGruppo;
}

void TUdf_Dati::VettUnioni_AzzeraDatiAsta(TUdf_Dati_DatiAste* v, std::size_t n)
{
    for (std::size_t i = 0; i < n; ++i)
        v[i].Num = 0, v[i].Tip = 0, v[i].Roll = 0, v[i].Alzo = 0;
}

// The member arrays of a joint are used from index 1, so each call passes the address of element 1
// and the number of places: 2 columns, 4 beams and 4 braces.
void TUdf_Dati::VettUnioni_AzzeraDatiAste(int32_t IndUni)
{
    auto& u = Unione(IndUni);
    VettUnioni_AzzeraDatiAsta(&u.Pilastri[1], 2);
    VettUnioni_AzzeraDatiAsta(&u.Travi[1], 4);
    VettUnioni_AzzeraDatiAsta(&u.Ctv[1], 4);
}

// v points to the first place in use while IndAsta counts from 1, hence the -1 below. An index
// above n raises, and this also stops callers that pass too many members.
void TUdf_Dati::VettUnioni_AssegnaDatiAsta(int32_t IndAsta, const TUdf_Dati_SelezElemento_Asta& a,
                                           TUdf_Dati_DatiAste* v, std::size_t n) const
{
    if (IndAsta < 1 || static_cast<std::size_t>(IndAsta) > n)
        vantor::LanciaRangeError(IndAsta, 1, static_cast<long long>(n));
    // The registry keeps the type in one byte. Type 256 would be stored as 0, so it is refused
    // instead.
    if (a.Tip > 255)
        vantor::LanciaRangeError(a.Tip, 0, 255);
    auto& e = v[IndAsta - 1];
    e.Num = a.Num;
    e.Tip = static_cast<uint8_t>(a.Tip);
    // A beam keeps its roll and any other member its rotation about the axis. Testing a.Num first
    // avoids looking up member 0 for an empty selection entry.
    e.Roll = a.Num > 0 && Asta(a.Num).ElemTrave ? a.Roll : a.RotAsse;
    e.Alzo = a.Alzo;
    e.RotAsse = a.RotAsse;
}

// Registers a joint in slot Direzione of node NumElem. A new joint gets a registry entry, a group
// and its members; an existing one is found through the slot and only has its kind, node and
// presence refreshed. The lists hold positions in the current selection, so Selez must still be
// the one the joint was designed on.
void TUdf_Dati::VettUnioni_AttivaUnione(TEnumUnioni NomeUnione, bool FlagNuovo, int32_t NumElem, int32_t Direzione,
                                        int32_t NumUniSorg, int32_t FondiAstaPri1, int32_t FondiAstaPri2,
                                        const std::vector<int32_t>& ElencoPilastri,
                                        const std::vector<int32_t>& ElencoTravi,
                                        const std::vector<int32_t>& ElencoTraviCont)
{
    if (Direzione < 0 || Direzione >= NumSlotNodo)
        vantor::LanciaRangeError(Direzione, 0, NumSlotNodo - 1);
    auto& n = Nodo(NumElem);
    if (FlagNuovo) {
        const int32_t i = AggiungiUnione();
        n.VetUnioni[Direzione] = {static_cast<int16_t>(i), NomeUnione};
        // The two principal members are recorded as a pair: if either is missing, both numbers
        // become 0.
        if (FondiAstaPri1 < 1 || FondiAstaPri2 < 1) {
            n.FondiAstaPri1 = n.FondiAstaPri2 = 0;
        } else {
            n.FondiAstaPri1 = Selez.Trv.Elem[FondiAstaPri1].Num;
            n.FondiAstaPri2 = Selez.Trv.Elem[FondiAstaPri2].Num;
        }
    }
    // Read back from the slot so that new and existing joints share the same path. The reference
    // to the entry is taken only now, after the registry may have grown.
    const int32_t iu = n.VetUnioni[Direzione].Ind;
    auto& u = Unione(iu);
    u.Pres = true;
    u.NumNodo = NumElem;
    u.FlaHsupD = 0;
    u.EnumUnione = NomeUnione;
    // An existing joint keeps its group and its stored members.
    if (!FlagNuovo)
        return;
    u.NumGruppo = static_cast<int16_t>(AssegnaGruppo(NumUniSorg));
    u.NumAstePri = static_cast<uint8_t>((FondiAstaPri1 > 0) + (FondiAstaPri2 > 0));
    VettUnioni_AzzeraDatiAste(iu);
    // k advances only for positive entries, so the members are packed from the first place: {0, 3,
    // 0, 5} fills places 1 and 2. A third column raises in VettUnioni_AssegnaDatiAsta.
    std::size_t k = 0;
    for (int32_t p : ElencoPilastri)
        if (p > 0) {
            if (p > MaxSelez)
                vantor::LanciaRangeError(p, 0, MaxSelez);
            VettUnioni_AssegnaDatiAsta(static_cast<int32_t>(++k), Selez.Pil.Elem[p], &u.Pilastri[1], 2);
        }
    k = 0;
    for (int32_t t : ElencoTravi)
        if (t > 0) {
            if (t > MaxSelez)
                vantor::LanciaRangeError(t, 0, MaxSelez);
            VettUnioni_AssegnaDatiAsta(static_cast<int32_t>(++k), Selez.Trv.Elem[t], &u.Travi[1], 4);
        }
    // Braces are not packed, because the place tells which role a brace has: {0, 2, 0, 0} puts
    // selection entry 2 in place 2. The zeros copy selection entry 0, and a fifth element raises.
    for (std::size_t i = 0; i < ElencoTraviCont.size(); ++i) {
        const int32_t c = ElencoTraviCont[i];
        if (c < 0 || c > MaxSelez)
            vantor::LanciaRangeError(c, 0, MaxSelez);
        VettUnioni_AssegnaDatiAsta(static_cast<int32_t>(i + 1), Selez.Ctv.Elem[c], &u.Ctv[1], 4);
    }
}

// Stores the designer's data of a registered joint. The kind's family selects the store, and
// DatiTM or Uce must already be filled for this joint. For an existing joint IndUnione has to
// point into the store of the same family, since no new record is added.
void TUdf_Dati::AssegnaDatiUnioni(bool FlagNuovo, TEnumUnioni TipoUdf, int32_t IndUnione)
{
    auto& u = Unione(IndUnione);
    u.EnumUnione = TipoUdf;
    const uint8_t f = DefUnione(TipoUdf).Famiglia;
    if (FlagNuovo) {
        if (f == 1)
            u.IndUnione = AggiungiUnioneUDF();
        else if (f == 2)
            u.IndUnione = AggiungiUnioneUce();
        else if (f == 3)
            u.IndUnione = AggiungiUnioneUfl();
        else
            u.IndUnione = -1;
    }
    if (f == 1) {
        auto& r = vantor::At(UnioniUdf, u.IndUnione);
        r.Pres = true;
        r.Dati = DatiTM;
    } else if (f == 2) {
        // The welded and lapped joints keep the part of the working record
        // the module fills, at its places in the designer's layout: a joint
        // registered without it would be refused when its file is read.
        auto& r = vantor::At(UnioniUce, u.IndUnione);
        r.Pres = true;
        r.Dati = RecordUce(Uce);
        // The bolts of a bolted lap, in whole mm, as the joint's symbol
        // places them.
        r.DatiOut = {};
        // The same capped number serves as count and loop limit, so bolts beyond MaxBulloni are
        // dropped together with their count. DatiOut was reset just before, which removes the
        // bolts of an earlier design.
        const std::size_t nb = std::min(Uce.Bulloni.size(), TUdf_Dati_UdFCEout::MaxBulloni);
        r.DatiOut.NumBull = static_cast<uint8_t>(nb);
        // lround takes halves away from zero: 37.5 becomes 38 and -37.5 becomes -38.
        for (std::size_t i = 0; i < nb; ++i)
            r.DatiOut.Bull[i] = {static_cast<int32_t>(std::lround(Uce.Bulloni[i][0])),
                                 static_cast<int32_t>(std::lround(Uce.Bulloni[i][1]))};
    }
}

namespace {

// Places of the module's fields in the CE designer's record, beyond those
// the designer's own layout fixes: inside the section record, the first
// member's profile after the section's name; inside each steel record, the
// strengths after its name.
constexpr std::size_t kSezione = 60918, kProfilo = kSezione + 31;
constexpr std::size_t kAcciaio1 = 149151, kAcciaio2 = 149300;
// The four action blocks start 101 bytes apart. The writer uses offsets up to 54 in each, so they
// do not overlap.
constexpr std::array<std::size_t, 4> kAzioni{150060, 150161, 150262, 150363};
// The support's profile of a beam welded on a face, laid out as the first
// member's, then the face and the opposite beam's shear.
constexpr std::size_t kAppoggio = kProfilo + 100, kFaccia = kAppoggio + 60, kTaglioOpposto = kAppoggio + 61;
// The bolting defaults of the bolted laps and the support's flange
// thickness; after the actions the bolts: diameter, class, count, then
// the positions, length and the two thicknesses.
constexpr std::array<std::size_t, 4> kBullonatura{149860, 149861, 149885, 149886};
constexpr std::size_t kSpessoreAppoggio = 149864;
constexpr std::size_t kBulloni = 150500, kMaxBulloni = 60;
// The positions take 8 bytes for each of the 60 bolts, so the length sits at 150508 + 480 =
// 150988. The two thickness bytes follow it, which means that the record must have at least 150994
// bytes.
constexpr std::size_t kPosizioni = kBulloni + 8, kLunghezzaBulloni = kPosizioni + 8 * kMaxBulloni;

// Writes at fixed byte offsets without checking bounds, so the buffer must already have its full
// size. memcpy is used because many offsets are not aligned for a float.
struct TScrittoreUce {
    std::vector<uint8_t>& b;
    void Single(std::size_t o, float v) const { std::memcpy(b.data() + o, &v, sizeof v); }
    // A string of at most `n` characters, its length byte first.
    void Stringa(std::size_t o, const std::string& t, std::size_t n) const
    {
        // Longer text is cut to n. The bytes after a shorter text are not touched and rely on the
        // buffer having been zeroed.
        const std::size_t l = std::min(t.size(), n);
        b[o] = static_cast<uint8_t>(l);
        std::memcpy(b.data() + o + 1, t.data(), l);
    }
};

// The counterpart of TScrittoreUce, also without bounds checks: LeggiRecordUce verifies the size
// before using it.
struct TLettoreUce {
    const std::vector<uint8_t>& b;
    float Single(std::size_t o) const
    {
        float v = 0;
        std::memcpy(&v, b.data() + o, sizeof v);
        return v;
    }
    std::string Stringa(std::size_t o, std::size_t n) const
    {
        // The stored length is limited to the field, so a damaged length byte of 200 in a field of
        // 30 reads 30 characters and not the fields behind it.
        const std::size_t l = std::min<std::size_t>(b[o], n);
        return std::string(reinterpret_cast<const char*>(b.data() + o + 1), l);
    }
};

} // namespace

// Builds the stored record from the working data. The buffer starts at zero, so places not written
// here read as 0. LeggiRecordUce repeats the same offsets, and a change to one must be made in the
// other.
std::vector<uint8_t> RecordUce(const TUdFCE& Uce)
{
    std::vector<uint8_t> b(TUdf_Dati_DatiUnioniUce::DimensioneDati, 0);
    const TScrittoreUce w{b};
    // A count byte, then x and y as two floats per point. Every point of the array is written, not
    // just the first N. The 329 bytes between the two outlines leave room for 41 points.
    const auto contorno = [&](std::size_t o, const TContornoCE& c) {
        b[o] = c.N;
        for (std::size_t i = 0; i < c.P.size(); ++i) {
            w.Single(o + 1 + 8 * i, c.P[i][0]);
            w.Single(o + 5 + 8 * i, c.P[i][1]);
        }
    };
    b[4] = Uce.Tipo;
    b[5] = Uce.NumSaldature;
    w.Single(60056, Uce.Alzo);
    w.Single(60060, Uce.Alfa);
    w.Single(60064, Uce.Rotazione);
    w.Single(60104, Uce.L);
    contorno(60108, Uce.Fazzoletto);
    contorno(60437, Uce.ZonaNonForabile);
    w.Stringa(kSezione, Uce.NomeSezione, 30);
    // The member's and the support's profiles share one layout, differing only in the starting
    // offset: the shape byte, nine floats from +1 to +36, then the name at +37.
    for (const auto& [o, q] : {std::pair{kProfilo, &Uce.Profilo}, std::pair{kAppoggio, &Uce.ProfiloAppoggio}}) {
        const auto& p = *q;
        b[o] = p.Forma;
        const std::array<float, 9> v{p.H, p.b, p.b2, p.tw, p.tf, p.r, p.d80, p.d84, p.d88};
        for (std::size_t i = 0; i < v.size(); ++i)
            w.Single(o + 1 + 4 * i, v[i]);
        w.Stringa(o + 37, p.Nome, 20);
    }
    b[kFaccia] = Uce.Faccia;
    w.Single(kTaglioOpposto, Uce.TaglioOpposto);
    w.Single(60068, Uce.Sovrapposizione1);
    w.Single(60072, Uce.Sovrapposizione2);
    w.Single(60076, Uce.Scostamento);
    b[149143] = Uce.NonCopiato;
    for (std::size_t i = 0; i < kBullonatura.size(); ++i)
        b[kBullonatura[i]] = Uce.Bullonatura[i];
    b[kSpessoreAppoggio] = Uce.SpessoreAppoggio;
    b[kBulloni] = Uce.DiametroBulloni;
    w.Stringa(kBulloni + 1, Uce.ClasseBulloni, 5);
    // Bolts beyond 60 are not stored. Without the limit their positions would run over the bolt
    // length and the thicknesses.
    const std::size_t nb = std::min(Uce.Bulloni.size(), kMaxBulloni);
    b[kBulloni + 7] = static_cast<uint8_t>(nb);
    for (std::size_t i = 0; i < nb; ++i) {
        w.Single(kPosizioni + 8 * i, Uce.Bulloni[i][0]);
        w.Single(kPosizioni + 8 * i + 4, Uce.Bulloni[i][1]);
    }
    w.Single(kLunghezzaBulloni, Uce.LunghezzaBulloni);
    b[kLunghezzaBulloni + 4] = Uce.Spessore1;
    b[kLunghezzaBulloni + 5] = Uce.Spessore2;
    // Placed right behind the first profile, whose name field ends at +57.
    w.Single(kProfilo + 58, Uce.AlzoAsta);
    for (const auto& [o, a] : {std::pair{kAcciaio1, &Uce.Acciaio1}, std::pair{kAcciaio2, &Uce.Acciaio2}}) {
        w.Stringa(o, a->Nome, 30);
        w.Single(o + 31, a->fy);
        w.Single(o + 35, a->fu);
    }
    const std::array<const TAzioniCE*, 4> az{&Uce.Min1, &Uce.Max1, &Uce.Min2, &Uce.Max2};
    for (std::size_t i = 0; i < az.size(); ++i) {
        const std::size_t o = kAzioni[i];
        const auto& a = *az[i];
        // A set without a name counts as absent: its block stays zero, and the reader recognises
        // this by the byte at +5.
        if (a.Nome.empty())
            continue;
        b[o + 5] = 1;
        w.Single(o + 6, a.SN);
        w.Single(o + 10, a.Taglio1);
        w.Single(o + 14, a.Taglio2);
        w.Single(o + 18, a.Momento1);
        w.Single(o + 22, a.Momento2);
        w.Single(o + 26, a.Mt);
        w.Stringa(o + 30, a.Nome, 20);
        b[o + 54] = 2;
    }
    return b;
}

// Rebuilds the working data from a stored record. One shorter than the layout is reported as a
// damaged file before anything is read, while a longer one is accepted. Text and bolts cut when
// writing do not come back.
TUdFCE LeggiRecordUce(const std::vector<uint8_t>& b)
{
    if (b.size() < TUdf_Dati_DatiUnioniUce::DimensioneDati)
        throw vantor::EFileDanneggiato("Dati di progetto dell'unione saldata o bullonata incompleti (" +
                                       std::to_string(b.size()) + " byte di " +
                                       std::to_string(TUdf_Dati_DatiUnioniUce::DimensioneDati) + ")");
    TUdFCE u;
    const TLettoreUce r{b};
    const auto contorno = [&](std::size_t o, TContornoCE& c) {
        c.N = b[o];
        for (std::size_t i = 0; i < c.P.size(); ++i)
            c.P[i] = {r.Single(o + 1 + 8 * i), r.Single(o + 5 + 8 * i)};
    };
    u.Tipo = b[4];
    u.NumSaldature = b[5];
    u.Alzo = r.Single(60056);
    u.Alfa = r.Single(60060);
    u.Rotazione = r.Single(60064);
    u.L = r.Single(60104);
    contorno(60108, u.Fazzoletto);
    contorno(60437, u.ZonaNonForabile);
    u.NomeSezione = r.Stringa(kSezione, 30);
    for (const auto& [o, q] : {std::pair{kProfilo, &u.Profilo}, std::pair{kAppoggio, &u.ProfiloAppoggio}}) {
        auto& p = *q;
        p.Forma = b[o];
        // Pointers in the same order as the values in RecordUce; swapping two here would silently
        // exchange dimensions.
        const std::array<float*, 9> v{&p.H, &p.b, &p.b2, &p.tw, &p.tf, &p.r, &p.d80, &p.d84, &p.d88};
        for (std::size_t i = 0; i < v.size(); ++i)
            *v[i] = r.Single(o + 1 + 4 * i);
        p.Nome = r.Stringa(o + 37, 20);
    }
    u.Faccia = b[kFaccia];
    u.TaglioOpposto = r.Single(kTaglioOpposto);
    u.Sovrapposizione1 = r.Single(60068);
    u.Sovrapposizione2 = r.Single(60072);
    u.Scostamento = r.Single(60076);
    u.NonCopiato = b[149143];
    for (std::size_t i = 0; i < kBullonatura.size(); ++i)
        u.Bullonatura[i] = b[kBullonatura[i]];
    u.SpessoreAppoggio = b[kSpessoreAppoggio];
    u.DiametroBulloni = b[kBulloni];
    u.ClasseBulloni = r.Stringa(kBulloni + 1, 5);
    // The count byte can hold up to 255, so it is limited to the 60 places that exist.
    const std::size_t nb = std::min<std::size_t>(b[kBulloni + 7], kMaxBulloni);
    for (std::size_t i = 0; i < nb; ++i)
        u.Bulloni.push_back({r.Single(kPosizioni + 8 * i), r.Single(kPosizioni + 8 * i + 4)});
    u.LunghezzaBulloni = r.Single(kLunghezzaBulloni);
    u.Spessore1 = b[kLunghezzaBulloni + 4];
    u.Spessore2 = b[kLunghezzaBulloni + 5];
    u.AlzoAsta = r.Single(kProfilo + 58);
    for (const auto& [o, a] : {std::pair{kAcciaio1, &u.Acciaio1}, std::pair{kAcciaio2, &u.Acciaio2}}) {
        a->Nome = r.Stringa(o, 30);
        a->fy = r.Single(o + 31);
        a->fu = r.Single(o + 35);
    }
    const std::array<TAzioniCE*, 4> az{&u.Min1, &u.Max1, &u.Min2, &u.Max2};
    for (std::size_t i = 0; i < az.size(); ++i) {
        const std::size_t o = kAzioni[i];
        // Without the mark the set keeps its default values, including its name.
        if (b[o + 5] != 1)
            continue;
        auto& a = *az[i];
        a.SN = r.Single(o + 6);
        a.Taglio1 = r.Single(o + 10);
        a.Taglio2 = r.Single(o + 14);
        a.Momento1 = r.Single(o + 18);
        a.Momento2 = r.Single(o + 22);
        a.Mt = r.Single(o + 26);
        a.Nome = r.Stringa(o + 30, 20);
    }
    return u;
}

} // namespace udf
