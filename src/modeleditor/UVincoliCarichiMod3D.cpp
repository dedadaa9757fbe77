/*
 * Writes the loads, springs, masses, supports, settlements, end connections and prestress of the
 * 3D editor's frames into the model, and reads an element's current values back into those frames.
 * The single-element functions check their arguments, throwing EMovra before anything is written,
 * then either hand the values to a setter or copy the element, change a few fields and put the
 * copy back with Sostituisci. AssegnaValoriElemento picks one of them from the button that is down
 * and the element's kind; AssegnaValoriFinestra filters the elements of a window and runs that
 * choice over them as one atomic operation. The flag ultimaOpGruppo is passed down unchanged to
 * the model call that makes the change.
 */
#include "modeleditor/UVincoliCarichiMod3D.h"

#include <cmath>
#include <string>

#include "modeleditor/UInputMod3D.h"
#include "modeleditor/UServiziMod3D.h"
#include "modeleditor/UStatoMod3D.h"
#include "femprep/UPreparaDatiCalcolo.h"
#include "platform/corlin/Sef_utils_Vincoli.h"
#include "platform/nubrel/Inputmovra.h"
#include "platform/vantor/Errori.h"

namespace modeleditor {

using namespace nubrel;
using vantor::EMovra;

namespace {

// Change event for a single modified node; InfoAsteVC builds the matching one for a member.
// Sostituisci takes it together with the new copy of the element.
int32_t InfoNodiVC() { return GetEventoModifica_Info(CodiceElemento::Nodi, CodiceOperazione::ModificatoUno, {6}); }
int32_t InfoAsteVC() { return GetEventoModifica_Info(CodiceElemento::Aste, CodiceOperazione::ModificatoUno, {6}); }

// Storeys start at 0 and node numbers at 1, so storey 0 is accepted and number 0 is refused. The
// storey is tested first because numElementi is then asked about a storey already known to be in
// range.
void VerificaNodoVC(const TInputMovra& m, int piano, int num)
{
    if (piano < 0 || piano > MaxPiani || num < 1 || num > m.GestioneNodi.numElementi(piano))
        throw EMovra("Nodo inesistente: piano " + std::to_string(piano) + ", numero " + std::to_string(num));
}

void VerificaAstaVC(const TInputMovra& m, int piano, int num)
{
    if (piano < 0 || piano > MaxPiani || num < 1 || num > m.GestioneAste.numElementi(piano))
        throw EMovra("Asta inesistente: piano " + std::to_string(piano) + ", numero " + std::to_string(num));
}

// The index is also the bit position in the support and release masks: bit 0 is "Spo X", bit 5 is
// "Rot Z". Reordering the names would make the error messages point at the wrong degree.
const char* const NomiGradi[6] = {"Spo X", "Spo Y", "Spo Z", "Rot X", "Rot Y", "Rot Z"};

} // namespace

// Type of user load condition n, counted from 1. The number is checked against both the conditions
// defined and MaxAzioniUtente, because it indexes the Tipi array. Callers rely on the exception: a
// condition of 0 or below stops here, before it can index an element's own arrays.
int TipoCondizioneUtente(const TInputMovra& m, int n)
{
    const auto& a = m.DatiGenModello.StrutturaDatiGenerali.Azioni;
    if (n < 1 || n > a.NumAzioniUtente || n > MaxAzioniUtente)
        throw EMovra("Condizione di carico utente inesistente: " + std::to_string(n));
    return a.Tipi[n];
}

// Sets the three force components of one node in one user condition. Conditions whose type carries
// no load, such as settlements, are refused, so forces cannot end up in a condition that would not
// use them.
void AssegnaForzeNodo(TInputMovra& m, int piano, int num, int condizione, float fx, float fy, float fz,
                      bool ultimaOpGruppo)
{
    VerificaNodoVC(m, piano, num);
    if (eTipoAzioneNonDiCarico(TipoCondizioneUtente(m, condizione)))
        throw EMovra("La condizione " + std::to_string(condizione) + " non porta carichi: scegliere una condizione di carico");
    // The frame's fields hold whole daN.
    auto intero = [](float v) { return static_cast<float>(std::lround(v)); };
    // lround rounds halves away from zero: 12.5 is stored as 13, -12.5 as -13, and 0.4 becomes 0.
    m.GestioneNodi.setCarichi(piano, num, condizione, intero(fx), intero(fy), intero(fz), ultimaOpGruppo);
}

void AssegnaMomentiNodo(TInputMovra& m, int piano, int num, int condizione, float mx, float my, float mz,
                        bool ultimaOpGruppo)
{
    VerificaNodoVC(m, piano, num);
    if (eTipoAzioneNonDiCarico(TipoCondizioneUtente(m, condizione)))
        throw EMovra("La condizione " + std::to_string(condizione) + " non porta carichi: scegliere una condizione di carico");
    // Moments are rounded to whole numbers just like forces, so an input of 0.4 leaves no moment
    // at all.
    auto intero = [](float v) { return static_cast<float>(std::lround(v)); };
    m.GestioneNodi.setMomenti(piano, num, condizione, intero(mx), intero(my), intero(mz), ultimaOpGruppo);
}

// Sets the six spring stiffnesses of a node, three translations followed by three rotations. The
// whole array is checked before setMolle is called, so a negative value in the last place leaves
// the earlier ones unwritten too.
void AssegnaMolleNodo(TInputMovra& m, int piano, int num, const std::array<float, 6>& k, bool ultimaOpGruppo)
{
    VerificaNodoVC(m, piano, num);
    vantor::TArrayChk<float, 1, 6> v{};
    for (int i = 0; i < 6; ++i) {
        // The message is composed from the index: i = 4 is not below 3, giving "Kr", and 4 % 3 = 1
        // gives "y", hence "Kry".
        if (k[static_cast<std::size_t>(i)] < 0)
            throw EMovra(std::string("Rigidezza della molla negativa (") + (i < 3 ? "K" : "Kr") + "xyz"[i % 3] + ")");
        // The input array counts from 0 and the model's checked array from 1, hence the shift by
        // one.
        v[i + 1] = k[static_cast<std::size_t>(i)];
    }
    m.GestioneNodi.setMolle(piano, num, v, ultimaOpGruppo);
}

void AssegnaMassaNodo(TInputMovra& m, int piano, int num, float massa, bool ignora, bool ultimaOpGruppo)
{
    VerificaNodoVC(m, piano, num);
    if (massa < 0)
        throw EMovra("La massa nodale non può essere negativa");
    // The full node is copied and put back, so its loads, springs and supports survive a change of
    // mass.
    TNodo n = m.GestioneNodi.getNodo(piano, num);
    n.Massa = massa;
    n.IgnoraMassa = ignora ? 1 : 0;
    m.GestioneNodi.Sostituisci(piano, num, n, InfoNodiVC(), ultimaOpGruppo);
}

// Sets a node's support mask, its foundation flag and the imposed settlements of one condition. A
// settlement is accepted only on a restrained degree, and only with a condition of the settlement
// type. Condition 0 means that none is available: the supports can still be assigned, provided all
// six settlements are zero.
void AssegnaVincoliNodo(TInputMovra& m, int piano, int num, uint16_t vincoli, bool fondazione, int condizione,
                        const std::array<float, 6>& cedimenti, bool ultimaOpGruppo)
{
    VerificaNodoVC(m, piano, num);
    // Six degrees give six bits, so 63 (all restrained) is the largest valid mask.
    if (vincoli > 63)
        throw EMovra("Vincoli esterni non validi: " + std::to_string(vincoli));
    bool cedimento = false;
    for (int k = 0; k < 6; ++k) {
        if (cedimenti[static_cast<std::size_t>(k)] == 0)
            continue;
        cedimento = true;
        // With mask 4 only bit 2, "Spo Z", is restrained: a settlement in cedimenti[2] passes,
        // while one in cedimenti[0] is refused with the name "Spo X".
        if ((vincoli & (1u << k)) == 0)
            throw EMovra(std::string("Cedimento imposto su un grado di libertà non vincolato (") + NomiGradi[k] + ")");
    }
    if (condizione == 0) {
        if (cedimento)
            throw EMovra("Definire almeno una condizione di carico utente di tipo \"cedimenti vincolari\"");
    } else if (TipoCondizioneUtente(m, condizione) != TipoAzioneCedimenti) {
        throw EMovra("La condizione " + std::to_string(condizione) + " non è di tipo \"Cedimenti vincolari\"");
    }
    TNodo n = m.GestioneNodi.getNodo(piano, num);
    n.Vincoli = vincoli;
    n.NodoFondazione = fondazione ? 1 : 0;
    // All six values of the condition are overwritten, zeros included, so a settlement removed in
    // the frame also disappears from the model. The other conditions keep theirs on the degrees
    // that remain restrained.
    if (condizione != 0)
        for (int k = 0; k < 6; ++k)
            n.CedimentiCondizione[condizione][k + 1] = cedimenti[static_cast<std::size_t>(k)];
    // A degree set free carries no settlement in any condition: one kept
    // there, unseen, would move a free node in the calculation.
    for (int k = 0; k < 6; ++k)
        if ((vincoli & (1u << k)) == 0)
            for (auto& riga : n.CedimentiCondizione)
                riga[k + 1] = 0;
    m.GestioneNodi.Sostituisci(piano, num, n, InfoNodiVC(), ultimaOpGruppo);
}

// Gives a wall or a foundation slab the same kind of six-bit support mask as a node, without
// settlements. These elements arrive by global id; ElemGlob supplies the storey and number that
// Sostituisci needs. Other kinds are refused.
void AssegnaVincoliPiastra(TInputMovra& m, TTipoElemMod3d tipo, int idGlob, uint16_t vincoli, bool ultimaOpGruppo)
{
    if (vincoli > 63)
        throw EMovra("Vincoli esterni non validi: " + std::to_string(vincoli));
    int piano = 0, num = 0;
    if (tipo == TTipoElemMod3d::EM_Muro) {
        auto e = m.Muri.ElemGlob(idGlob, piano, num);
        e.Vincoli = vincoli;
        m.Muri.Sostituisci(piano, num, e, GetEventoModifica_Info(CodiceElemento::Muri, CodiceOperazione::ModificatoUno, {6}),
                           ultimaOpGruppo);
    } else if (tipo == TTipoElemMod3d::EM_Platea) {
        auto e = m.SolaiPlatee.ElemGlob(idGlob, piano, num);
        e.Vincoli = vincoli;
        m.SolaiPlatee.Sostituisci(piano, num, e,
                                  GetEventoModifica_Info(CodiceElemento::SolaiPlatee, CodiceOperazione::ModificatoUno, {6}),
                                  ultimaOpGruppo);
    } else {
        throw EMovra("Selezione non valida: si vincolano nodi, pareti e platee");
    }
}

// Switches the partial end connections of a member between degrees (0 to 1) and stiffnesses, in
// place; the model itself is not changed. With inValore true the values are read as degrees and
// become stiffnesses, otherwise the reverse. PerValore is not consulted on entry, so the caller
// must ask for a conversion only when the values are in the other unit: asking twice would convert
// them twice. The masks can change too, since a connection that turns out to be full loses its
// release bit.
void ConvertiVincoliInterniParziali(const TInputMovra& m, int piano, int num, bool inValore, uint8_t& iniziale,
                                    uint8_t& finale, TVincoliInterniParziali& parziali)
{
    VerificaAstaVC(m, piano, num);
    // The reference stiffness of each degree depends on this member, so converted values cannot be
    // carried over to another member as they are.
    const std::array<double, 6> k = femprep::RigidezzeRiferimentoVincoliInterni(m, piano, num);
    uint8_t* maschere[2] = {&iniziale, &finale};
    std::array<float, 6>* valori[2] = {&parziali.Ini, &parziali.Fin};
    for (int e = 0; e < 2; ++e)
        for (std::size_t g = 0; g < 6; ++g) {
            float& v = (*valori[e])[g];
            const auto bit = static_cast<uint8_t>(1u << g);
            // A clear bit means the degree is connected, and a connected degree holds no partial
            // value.
            if ((*maschere[e] & bit) == 0) {
                v = 0;
                continue;
            }
            // Zero is a complete release in both units and needs no conversion.
            if (!(v > 0))
                continue;
            // A negative r marks a full connection, which has no finite stiffness to store. A
            // degree of 1 or more gets -1 directly and does not reach the conversion function.
            double r = 0;
            if (inValore) {
                r = v >= 1 ? -1 : corlin::RigidezzaDaGradoVincolo(v, k[g]);
            } else {
                r = corlin::GradoDaRigidezzaVincolo(v, k[g]);
                // A degree that reads as 1.00 at two decimals counts as full: 0.996 rounds to 100
                // hundredths and the release is dropped, while 0.994 rounds to 99 and is kept,
                // unrounded, as a partial connection.
                if (std::round(r * 100) >= 100)
                    r = -1;
            }
            if (r < 0) {
                *maschere[e] = static_cast<uint8_t>(*maschere[e] & ~bit);
                v = 0;
            } else {
                v = static_cast<float>(r);
            }
        }
    parziali.PerValore = inValore ? 1 : 0;
}

// Validates and stores the releases and partial connections of both member ends. A set bit
// releases a degree, and a positive value beside it makes the release partial. The mechanism check
// covers the first four degrees only, so a member hinged at both ends in "Rot Y" and "Rot Z"
// (masks 48 and 48) is accepted. Masks 1 and 1 with no partial value are refused because "Spo X"
// is free at both ends; a degree of 0.5 at one end is enough to pass.
void AssegnaVincoliInterniAsta(TInputMovra& m, int piano, int num, uint8_t iniziale, uint8_t finale,
                               const TVincoliInterniParziali& parziali, bool ultimaOpGruppo)
{
    VerificaAstaVC(m, piano, num);
    if (iniziale > 63 || finale > 63)
        throw EMovra("Vincoli interni non validi");
    // The normalisation below works on local copies, so the values shown in the frame stay as the
    // user entered them.
    TVincoliInterniParziali p = parziali;
    p.PerValore = p.PerValore != 0 ? 1 : 0;
    uint8_t maschere[2] = {iniziale, finale};
    std::array<float, 6>* valori[2] = {&p.Ini, &p.Fin};
    for (int e = 0; e < 2; ++e)
        for (int k = 0; k < 6; ++k) {
            float& v = (*valori[e])[static_cast<std::size_t>(k)];
            const std::string dove = std::string(NomiGradi[k]) + (e == 0 ? " iniziale" : " finale");
            // The finiteness test is needed beside the sign test: a NaN compares false with
            // everything and would pass v < 0.
            if (!std::isfinite(v) || v < 0)
                throw EMovra("Vincolo interno " + dove + " non valido: il valore non può essere negativo");
            // The upper limit applies to degrees only; a stiffness may be any finite value from 0
            // up.
            if (p.PerValore == 0 && v > 1)
                throw EMovra("Vincolo interno " + dove + " non valido: il grado di vincolo è compreso tra 0 e 1");
            // A degree of 1 is a perfect connection, and a degree not
            // released keeps none.
            if ((maschere[e] & (1u << k)) != 0 && p.PerValore == 0 && v == 1)
                maschere[e] = static_cast<uint8_t>(maschere[e] & ~(1u << k));
            // This comes after the bit may have been cleared just above: mask 8 with a degree of 1
            // on "Rot X" first becomes mask 0, then the value becomes 0, and the degree is stored
            // as plainly connected.
            if ((maschere[e] & (1u << k)) == 0)
                v = 0;
        }
    // Fully released at both ends, a translation or the twist has nothing to
    // hold it: the member is a mechanism. A partial connection at one end
    // holds it.
    for (int k = 0; k < 4; ++k)
        if ((maschere[0] & maschere[1] & (1u << k)) != 0 && p.Ini[static_cast<std::size_t>(k)] == 0 &&
            p.Fin[static_cast<std::size_t>(k)] == 0)
            throw EMovra(std::string("Asta labile: il grado ") + NomiGradi[k] + " è svincolato in entrambi gli estremi");
    // Once no partial value is left the unit has no meaning, so the flag returns to 0 and members
    // without partial connections are stored alike, whichever unit the frame was using.
    if (p.Ini == std::array<float, 6>{} && p.Fin == std::array<float, 6>{})
        p.PerValore = 0;
    TElementoAsta e = m.GestioneAste.Elem(piano, num);
    e.Asta.SvincoliIni = maschere[0];
    e.Asta.SvincoliFin = maschere[1];
    e.VincoliParziali = p;
    m.GestioneAste.Sostituisci(piano, num, e, InfoAsteVC(), ultimaOpGruppo);
}

// Changes the release masks and keeps the member's own partial values where the degree is still
// released; the called function zeroes the others. It can therefore refuse the change for the same
// reasons, a mechanism included.
void AssegnaSvincoliAsta(TInputMovra& m, int piano, int num, uint8_t iniziale, uint8_t finale, bool ultimaOpGruppo)
{
    // The check is repeated here because Elem below is evaluated as an argument, before the called
    // function makes its own check.
    VerificaAstaVC(m, piano, num);
    AssegnaVincoliInterniAsta(m, piano, num, iniziale, finale, m.GestioneAste.Elem(piano, num).VincoliParziali,
                              ultimaOpGruppo);
}

// Sets the prestress of a member in one condition, which must be of the prestress type. The
// member's values in other conditions are untouched.
void AssegnaPretensione(TInputMovra& m, int piano, int num, int condizione, float valore, bool ultimaOpGruppo)
{
    VerificaAstaVC(m, piano, num);
    if (TipoCondizioneUtente(m, condizione) != TipoAzionePretensione)
        throw EMovra("La condizione " + std::to_string(condizione) + " non è di tipo \"Pretensione tiranti\"");
    TElementoAsta e = m.GestioneAste.Elem(piano, num);
    e.Asta.Pretensione[condizione] = valore;
    m.GestioneAste.Sostituisci(piano, num, e, InfoAsteVC(), ultimaOpGruppo);
}

// Sets the distributed load of a member from its start to its end value, for a built-in action or
// for a user condition.
void AssegnaCaricoRipAsta(TInputMovra& m, int piano, int num, int tipoAzione, int numAzUtente, const TCarDist& ini,
                          const TCarDist& fin, bool ultimaOpGruppo)
{
    VerificaAstaVC(m, piano, num);
    // The user condition is looked up only for AzioneUtente. For the other actions numAzUtente may
    // hold anything, such as the -1 that stands for none, and 0 is passed on in its place.
    if (tipoAzione == AzioneUtente && eTipoAzioneNonDiCarico(TipoCondizioneUtente(m, numAzUtente)))
        throw EMovra("La condizione " + std::to_string(numAzUtente) + " non porta carichi: scegliere una condizione di carico");
    m.GestioneAste.setCaricoRipAsta(piano, num, tipoAzione, tipoAzione == AzioneUtente ? numAzUtente : 0, ini, fin,
                                    ultimaOpGruppo);
}

// Sets the load of a two-dimensional element in one user condition. The element is found by global
// id within the collection of its own kind, so the same id with another kind names a different
// element.
void AssegnaCaricoPiastra(TInputMovra& m, TTipoElemMod3d tipo, int idGlob, int condizione, const TCarDist& q,
                          bool ultimaOpGruppo)
{
    if (!ElemBidimensionali.Contiene(tipo))
        throw EMovra("Selezione non valida: l'elemento non è bidimensionale");
    if (eTipoAzioneNonDiCarico(TipoCondizioneUtente(m, condizione)))
        throw EMovra("La condizione " + std::to_string(condizione) + " non porta carichi: scegliere una condizione di carico");
    int piano = 0, num = 0;
    // Generic because the four collections hold different element types; what they share is
    // ElemGlob, CarUtente and Sostituisci. Adding a two-dimensional kind calls for a new case in
    // the switch.
    auto assegna = [&](auto& coll, int codice) {
        auto e = coll.ElemGlob(idGlob, piano, num);
        e.CarUtente[condizione] = q;
        coll.Sostituisci(piano, num, e, GetEventoModifica_Info(codice, CodiceOperazione::ModificatoUno, {6}), ultimaOpGruppo);
    };
    switch (tipo) {
    case TTipoElemMod3d::EM_Muro: assegna(m.Muri, CodiceElemento::Muri); break;
    case TTipoElemMod3d::EM_Platea: assegna(m.SolaiPlatee, CodiceElemento::SolaiPlatee); break;
    case TTipoElemMod3d::EM_SolaioMaglia: assegna(m.SolaiMaglie, CodiceElemento::SolaiMaglie); break;
    // Reached by the remaining kinds of ElemBidimensionali, since the test at the top has already
    // turned away everything else.
    default: assegna(m.Carichi, CodiceElemento::Carichi); break;
    }
}

// Stores the control point in the general data: automatic, a given node, or a choice that needs
// the storey alone. The node must exist only for the node type; the other non-automatic types have
// just their storey checked.
void AssegnaPuntoControllo(TInputMovra& m, TTipoPuntoControllo tipo, int piano, int nodo)
{
    if (tipo == TTipoPuntoControllo::Nodo)
        VerificaNodoVC(m, piano, nodo);
    else if (tipo != TTipoPuntoControllo::Automatico && (piano < 0 || piano > MaxPiani))
        throw EMovra("Piano reale non valido: " + std::to_string(piano));
    // Fields that the type does not use are stored as 0, so no stale number stays behind: an
    // automatic point called with storey 5 and node 12 is saved as 0 and 0.
    const int p = tipo == TTipoPuntoControllo::Automatico ? 0 : piano;
    const int n = tipo == TTipoPuntoControllo::Nodo ? nodo : 0;
    m.ModificaDatiGenerali(
        [&](TStrutturaDatiGenerali& d) {
            d.Opzioni.PuntoControllo.Tipo = tipo;
            d.Opzioni.PuntoControllo.Piano = p;
            d.Opzioni.PuntoControllo.Nodo = n;
        },
        {6});
}

// Returns the requested condition if it is of the settlement type, otherwise the first one that
// is, otherwise 0. If condition 3 is the first settlement condition, asking for 1 returns 3.
// AssegnaVincoliNodo accepts the 0 as "no settlement condition".
int CondizioneCedimentiValida(const TInputMovra& m, int condizione)
{
    const auto& a = m.DatiGenModello.StrutturaDatiGenerali.Azioni;
    if (condizione >= 1 && condizione <= a.NumAzioniUtente && condizione <= MaxAzioniUtente &&
        a.Tipi[condizione] == TipoAzioneCedimenti)
        return condizione;
    for (int k = 1; k <= a.NumAzioniUtente && k <= MaxAzioniUtente; ++k)
        if (a.Tipi[k] == TipoAzioneCedimenti)
            return k;
    return 0;
}

// ------------------------------------------------ picks of the frames' kinds
using enum TBottoneMod3D;

// True while one of the load or support buttons is down. The list matches the buttons handled in
// AssegnaValoriElemento; a new command has to be added in both places, or window selections will
// ignore it.
bool eTipoCarichiVincoli(const TStatoMod3D& s)
{
    for (auto b : {TB_CarichiCon, TB_Coppie, TB_Molle, TB_MasseNodali, TB_VincEst, TB_VincInt, TB_Pretens, TB_CarichiRipAste,
                   TB_CarichiRipPiastre})
        if (s.Giu(b))
            return true;
    return false;
}

// Writes the frame's values to one element, or zeros when cancella is set. Deleting goes through
// the same functions as assigning, so it needs a valid condition just as much. Returns false when
// there is no model or the command does not apply to this kind of element; values the model cannot
// accept raise EMovra instead.
bool AssegnaValoriElemento(TStatoMod3D& s, const TInfoElemMod3d& e, bool cancella, bool ultimaOpGruppo)
{
    if (!s.inpF)
        return false;
    auto& m = *s.inpF;
    const auto& v = s.FrameCarichi;
    const bool nodo = e.tipo == TTipoElemMod3d::EM_Nodo, asta = e.tipo == TTipoElemMod3d::EM_Asta;
    if (s.Giu(TB_CarichiCon) && nodo) {
        const auto f = cancella ? std::array<float, 3>{} : v.Forze;
        AssegnaForzeNodo(m, e.piano, e.num, v.CondizioneForze, f[0], f[1], f[2], ultimaOpGruppo);
    } else if (s.Giu(TB_Coppie) && nodo) {
        const auto c = cancella ? std::array<float, 3>{} : v.Coppie;
        AssegnaMomentiNodo(m, e.piano, e.num, v.CondizioneCoppie, c[0], c[1], c[2], ultimaOpGruppo);
    } else if (s.Giu(TB_Molle) && nodo) {
        AssegnaMolleNodo(m, e.piano, e.num, cancella ? std::array<float, 6>{} : v.Molle, ultimaOpGruppo);
    } else if (s.Giu(TB_MasseNodali) && nodo) {
        // Deleting also drops the "ignore mass" mark, returning the node to its plain state.
        AssegnaMassaNodo(m, e.piano, e.num, cancella ? 0.0f : v.Massa, !cancella && v.IgnoraMassa, ultimaOpGruppo);
    } else if (s.Giu(TB_VincEst) && nodo) {
        // The frame's condition may be unset or of another type, so it is replaced by a usable one
        // first. Deleting passes mask 0, which frees all six degrees and so clears the node's
        // settlements in every condition, not just in this one.
        AssegnaVincoliNodo(m, e.piano, e.num, cancella ? uint16_t(0) : v.Vincoli, !cancella && v.NodoFondazione,
                           CondizioneCedimentiValida(m, v.CondizioneCedimenti),
                           cancella ? std::array<float, 6>{} : v.Cedimenti, ultimaOpGruppo);
    } else if (s.Giu(TB_VincEst) && (e.tipo == TTipoElemMod3d::EM_Muro || e.tipo == TTipoElemMod3d::EM_Platea)) {
        AssegnaVincoliPiastra(m, e.tipo, e.idGlob, cancella ? uint16_t(0) : v.Vincoli, ultimaOpGruppo);
    } else if (s.Giu(TB_VincInt) && asta) {
        // Zero masks and empty partial values mean full connection at both ends, so deleting here
        // restores a rigidly joined member.
        AssegnaVincoliInterniAsta(m, e.piano, e.num, cancella ? uint8_t(0) : v.SvincoliIni,
                                  cancella ? uint8_t(0) : v.SvincoliFin,
                                  cancella ? TVincoliInterniParziali{} : v.SvincoliParziali, ultimaOpGruppo);
    } else if (s.Giu(TB_Pretens) && asta) {
        AssegnaPretensione(m, e.piano, e.num, v.CondizionePretensione, cancella ? 0.0f : v.Pretensione, ultimaOpGruppo);
    } else if (s.Giu(TB_CarichiRipAste) && asta) {
        AssegnaCaricoRipAsta(m, e.piano, e.num, v.TipoAzioneAste, v.NumAzioneAste, cancella ? TCarDist{} : v.CaricoIni,
                             cancella ? TCarDist{} : v.CaricoFin, ultimaOpGruppo);
    } else if (s.Giu(TB_CarichiRipPiastre) && ElemBidimensionali.Contiene(e.tipo)) {
        AssegnaCaricoPiastra(m, e.tipo, e.idGlob, v.CondizionePiastre, cancella ? TCarDist{} : v.CaricoPiastra, ultimaOpGruppo);
    } else {
        return false;
    }
    return true;
}

// Loads the frame's values from an element, the reverse of AssegnaValoriElemento. It does not look
// at the buttons: whatever the element's kind can supply is read. The conditions and the action
// type chosen in the frame stay as they are and decide which values are picked.
void LeggiValoriElemento(TStatoMod3D& s, const TInfoElemMod3d& e)
{
    if (!s.inpF)
        return;
    const auto& m = *s.inpF;
    auto& v = s.FrameCarichi;
    if (e.tipo == TTipoElemMod3d::EM_Nodo) {
        const TNodo n = m.GestioneNodi.getNodo(e.piano, e.num);
        // The frame may hold no valid condition yet. The range test protects the array access, and
        // the previous forces then stay in the frame.
        if (v.CondizioneForze >= 1 && v.CondizioneForze <= MaxAzioniUtente)
            for (int k = 0; k < 3; ++k)
                v.Forze[static_cast<std::size_t>(k)] = n.Forze[v.CondizioneForze][k + 1];
        if (v.CondizioneCoppie >= 1 && v.CondizioneCoppie <= MaxAzioniUtente)
            for (int k = 0; k < 3; ++k)
                v.Coppie[static_cast<std::size_t>(k)] = n.Momenti[v.CondizioneCoppie][k + 1];
        // The same fallback as when writing, so the settlements shown are those of the condition
        // an assignment would change. Without a settlement condition they read as zero.
        const int c = CondizioneCedimentiValida(m, v.CondizioneCedimenti);
        for (int k = 0; k < 6; ++k) {
            v.Molle[static_cast<std::size_t>(k)] = n.Molle[k + 1];
            v.Cedimenti[static_cast<std::size_t>(k)] = c != 0 ? n.CedimentiCondizione[c][k + 1] : 0.0f;
        }
        v.NodoFondazione = n.NodoFondazione != 0;
        v.Massa = n.Massa;
        v.IgnoraMassa = n.IgnoraMassa != 0;
        v.Vincoli = n.Vincoli;
    } else if (ElemBidimensionali.Contiene(e.tipo)) {
        getCaricoRipartitoPiastraAzCor(m, e.idGlob, e.tipo, v.CondizionePiastre, v.CaricoPiastra);
    } else if (e.tipo == TTipoElemMod3d::EM_Asta) {
        const TAstaMovra a = m.GestioneAste.getAsta1(e.piano, e.num);
        v.SvincoliIni = a.SvincoliIni;
        v.SvincoliFin = a.SvincoliFin;
        v.SvincoliParziali = m.GestioneAste.Elem(e.piano, e.num).VincoliParziali;
        if (v.CondizionePretensione >= 1 && v.CondizionePretensione <= MaxAzioniUtente)
            v.Pretensione = a.Pretensione[v.CondizionePretensione];
        // Selects the pair of start and end loads for the action type in the frame. Case 9 is the
        // one indexed by the user condition number and needs the range test; an unlisted type
        // leaves the loads shown unchanged.
        switch (v.TipoAzioneAste) {
        case 1: v.CaricoIni = a.GIni; v.CaricoFin = a.GFin; break;
        case 2: v.CaricoIni = a.QIni; v.CaricoFin = a.QFin; break;
        case 14: v.CaricoIni = a.G2Ini; v.CaricoFin = a.G2Fin; break;
        case 9:
            if (v.NumAzioneAste >= 1 && v.NumAzioneAste <= MaxAzioniUtente) {
                v.CaricoIni = a.CarUtenteIni[v.NumAzioneAste];
                v.CaricoFin = a.CarUtenteFin[v.NumAzioneAste];
            }
            break;
        default: break;
        }
    }
}

// Applies the current command to the elements caught by a window and returns the result of
// ApplicaASelezione, or 0 when there is nothing to do. With the prestress button down, a window
// holding three nodes and two members acts on the two members.
int AssegnaValoriFinestra(TStatoMod3D& s, const std::vector<TInfoElemMod3d>& elementi, bool cancella)
{
    if (!s.inpF || !eTipoCarichiVincoli(s))
        return 0;
    const bool piastre = s.Giu(TB_CarichiRipPiastre), vincEst = s.Giu(TB_VincEst);
    // Nodes are the default target: true unless a plate or member command is down. It is also true
    // for external supports, but there the filter below uses vincEst first and lets other
    // supportable kinds through.
    const bool nodi = !piastre && !(s.Giu(TB_VincInt) || s.Giu(TB_Pretens) || s.Giu(TB_CarichiRipAste));
    // Selections keep an empty element at index 0 and real ones from 1, as selElem does. That is
    // why a size below 2 means that nothing was kept.
    std::vector<TInfoElemMod3d> sel{TInfoElemMod3d{}};
    // Only the kinds the command takes (for a window, those ticked in the
    // frame's list): a load meant for the floors never reaches the walls
    // the same window holds.
    for (const auto& e : elementi)
        if (s.CercaDaFrame && !s.Cerca.Contiene(e.tipo))
            continue;
        else if (piastre ? ElemBidimensionali.Contiene(e.tipo)
            : vincEst ? ElemVincoliEsterni.Contiene(e.tipo)
                      : e.tipo == (nodi ? TTipoElemMod3d::EM_Nodo : TTipoElemMod3d::EM_Asta))
            sel.push_back(e);
    if (sel.size() < 2)
        return 0;
    auto& m = *s.inpF;
    // A refusal on one element takes back those before it.
    return Atomico(m, [&] {
        // ApplicaASelezione tells the callback through "ultima" which call is the last, and this
        // becomes ultimaOpGruppo, closing the group of changes.
        return ApplicaASelezione(m, sel, piastre ? CodiceElemento::SolaiMaglie : nodi ? CodiceElemento::Nodi : CodiceElemento::Aste,
                                 [&](const TInfoElemMod3d& e, bool ultima) { return AssegnaValoriElemento(s, e, cancella, ultima); });
    });
}

} // namespace modeleditor
