/*
 * Describes the strengthening types of sections and floors for an editor: which parameters a kind
 * has, with label, range, reader and writer, and which rules a whole record must meet. The field
 * list built from a record serves both to edit it and to check it, so a change there moves both.
 * The functions that alter the model check first, throw EMovra with a message for the user, and
 * only then call the model's own editing operations. Sections and floors number the types from 1,
 * while the editor's list and `indice` count from 0.
 */
#include "app/model/UConsolidamentiInput.h"

#include <algorithm>
#include <cmath>
#include <type_traits>

#include "app/model/UFormeDatiStruttura.h"
#include "platform/nubrel/Inputmovra.h"
#include "platform/vantor/Codifica.h"
#include "platform/vantor/Errori.h"
#include "platform/vantor2/Strati.h"

namespace movra {

using vantor::EMovra;
using vantor2::Consolidamento_Record;
using G = TGenereCampoCons;

namespace {

using R = Consolidamento_Record;

// Field builders over the record's parameter arrays.
TCampoConsolidamento ParRCons(std::string e, int i, double min, double max)
{
    // The parameter is stored as a float, so a value read back may differ slightly from the one
    // typed: 0.1 returns as about 0.100000001. The index is held by value in both closures, so the
    // field outlives this call and can be applied to a copy of the record it was built for.
    return {std::move(e), G::Reale, min, max, {}, [i](const R& r) { return double(r.R[i]); },
            [i](R& r, double v) { r.R[i] = static_cast<float>(v); }};
}
TCampoConsolidamento ParBCons(std::string e, int i, G g, double min, double max)
{
    // The maximum must stay within 255, since the writer casts to a byte and a larger number would
    // wrap: 300 would be stored as 44. The writer itself does not check;
    // ImpostaCampoConsolidamento does so before calling it.
    return {std::move(e), g, min, max, {}, [i](const R& r) { return double(r.B[i]); },
            [i](R& r, double v) { r.B[i] = static_cast<uint8_t>(std::lround(v)); }};
}
TCampoConsolidamento AllargCons(std::string e, int i, double min, double max)
{
    return {std::move(e), G::Intero, min, max, {}, [i](const R& r) { return double(r.BarreAllargamento[i]); },
            [i](R& r, double v) { r.BarreAllargamento[i] = static_cast<uint8_t>(std::lround(v)); }};
}
template <class T>
TCampoConsolidamento MembroCons(std::string e, G g, double min, double max, T R::*campo)
{
    return {std::move(e), g, min, max, {}, [campo](const R& r) { return double(r.*campo); },
            [campo](R& r, double v) {
                // Chosen at compile time from the member's type: floating members take the value
                // as it is, the others the nearest whole number, so that 2.9999999 gives 3 and not
                // 2.
                if constexpr (std::is_floating_point_v<T>)
                    r.*campo = static_cast<T>(v);
                else
                    r.*campo = static_cast<T>(std::lround(v));
            }};
}

constexpr double kDiamMin = 6, kDiamMax = 32, kPassoMin = 5, kPassoMax = 50, kNumMax = 50, kAllMax = 200;

// The bars of the beam kinds (16 to 19), after their dimensions and
// concrete, in the report's order.
void BarreTraveCons(std::vector<TCampoConsolidamento>& c, bool perLato)
{
    // The four beam kinds share bytes B[1] to B[8] and B[10] through this function; B[9] is left
    // for the concrete, which each caller adds beforehand. `perLato` changes one label and nothing
    // else.
    c.push_back(ParBCons("Materiale Barre", 10, G::Acciaio, 1, 10));
    c.push_back(ParBCons("Diam. reggistaffe [mm]", 1, G::Intero, kDiamMin, kDiamMax));
    c.push_back(ParBCons("Numero arm. long. Inf.", 4, G::Intero, 0, kNumMax));
    c.push_back(ParBCons(perLato ? "Numero arm. long. sup. per lato" : "Numero arm. long. sup.", 3, G::Intero, 0, kNumMax));
    c.push_back(ParBCons("Diametro arm. long. [mm]", 2, G::Intero, kDiamMin, kDiamMax));
    c.push_back(ParBCons("Num. arm. parete", 6, G::Intero, 0, kNumMax));
    c.push_back(ParBCons("Diam. arm. parete [mm]", 5, G::Intero, 0, kDiamMax));
    c.push_back(ParBCons("Passo staffe [cm]", 7, G::Intero, kPassoMin, kPassoMax));
    c.push_back(ParBCons("Diam. staffe [mm]", 8, G::Intero, kDiamMin, kDiamMax));
}

// The order follows the first index of Doub: entry k - 1 names Doub[k][layer], so moving an entry
// would change the meaning of existing records.
const char* kIncrementiResine[8] = {"Nspt", "Qc [daN/cm²]", "φ [°]", "C [daN/cm²]",
                                    "Cu [daN/cm²]", "E [daN/cm²]", "G [daN/cm²]", "Eed [daN/cm²]"};

// Counts UTF-8 characters and not bytes: continuation bytes have the form 10xxxxxx and are
// skipped. "φ rete" takes 7 bytes and counts 6, so the limit on names does not shrink with accents
// or Greek letters.
std::size_t CaratteriNomeCons(const std::string& s)
{
    std::size_t n = 0;
    for (unsigned char c : s)
        n += (c & 0xC0) != 0x80;
    return n;
}

// Finds a value by its label, letter for letter, and gives 0 when the kind has no such field. The
// labels used in ControllaConsolidamento must therefore follow those in CampiConsolidamento: with
// a label changed in one place only, a lone dimension would count as missing in each record, and a
// bar count would read as zero and silence its diameter check.
double ValoreCampoCons(const std::vector<TCampoConsolidamento>& c, const R& r, const std::string& etichetta)
{
    for (const auto& f : c)
        if (f.Etichetta == etichetta)
            return f.Leggi(r);
    return 0;
}

} // namespace

const std::vector<uint8_t>& TipiConsolidamentoInseribili()
{
    static const std::vector<uint8_t> t = {vantor2::ctAllargamentoPilastro,   vantor2::ctRinforzoInferioreTrave,
                                           vantor2::ctAllargamentoTrave,      vantor2::ctRinforzoTrave,
                                           vantor2::ctNervaturaTraveASpessore, vantor2::ctAllargamentoSezione,
                                           vantor2::ctResineAumentoPortanza, 20, 21, 22};
    return t;
}

std::string NomeTipoConsolidamento(uint8_t tipo)
{
    switch (tipo) {
    case vantor2::ctResineAumentoPortanza: return "Resine per aumento portanza";
    case vantor2::ctAllargamentoSezione: return "Allargamento trave di fondazione";
    case vantor2::ctAllargamentoPilastro: return "Incamiciatura pilastro";
    case vantor2::ctRinforzoInferioreTrave: return "Rinforzo inferiore trave";
    case vantor2::ctAllargamentoTrave: return "Allargamento trave";
    case vantor2::ctRinforzoTrave: return "Rinforzo trave";
    case vantor2::ctNervaturaTraveASpessore: return "Nervatura sotto trave a spessore";
    case 20: return "Rinforzo solaio con FRP";
    case 21: return "Rinforzo solaio con piatti in acciaio";
    case 22: return "Rinforzo solaio con soletta collaborante";
    default: return "Tipo " + std::to_string(tipo);
    }
}

std::string ElementiTipoConsolidamento(uint8_t tipo)
{
    switch (tipo) {
    case vantor2::ctAllargamentoPilastro: return "pilastri";
    case vantor2::ctRinforzoInferioreTrave:
    case vantor2::ctAllargamentoTrave:
    case vantor2::ctRinforzoTrave: return "travi";
    case vantor2::ctNervaturaTraveASpessore: return "travi a spessore";
    case vantor2::ctAllargamentoSezione: return "travi di fondazione";
    case vantor2::ctResineAumentoPortanza: return "terreno sotto le fondazioni";
    default: return "solai";
    }
}

// The list depends on the record as well as on its kind: the soil resins give fields for the
// layers of the column chosen in the record. After Tipo or that column changes, the list has to be
// built again. An unknown kind gives an empty list, which would pass a field-by-field check; that
// is why ControllaConsolidamento tests the kind on its own beforehand.
std::vector<TCampoConsolidamento> CampiConsolidamento(const nubrel::TInputMovra& m, const R& r)
{
    std::vector<TCampoConsolidamento> c;
    switch (r.Tipo) {
    case vantor2::ctAllargamentoPilastro: {
        // The byte positions belong to the kind: here the concrete is B[8] and the bar steel B[9],
        // while in the beam kinds they are B[9] and B[10]. A record whose Tipo changes must have
        // its bytes set anew.
        c.push_back(ParRCons("All. Base [cm]", 1, 0, kAllMax));
        c.push_back(ParRCons("All. Altezza [cm]", 2, 0, kAllMax));
        c.push_back(ParBCons("Materiale cls", 8, G::Cls, 1, 10));
        c.push_back(ParBCons("Materiale Barre", 9, G::Acciaio, 1, 10));
        c.push_back(ParBCons("Diam. reggistaffe [mm]", 1, G::Intero, kDiamMin, kDiamMax));
        c.push_back(ParBCons("Numero arm. long. base", 3, G::Intero, 0, kNumMax));
        c.push_back(ParBCons("Numero arm. long. altezza", 4, G::Intero, 0, kNumMax));
        c.push_back(ParBCons("Diametro arm. long. [mm]", 2, G::Intero, kDiamMin, kDiamMax));
        c.push_back(MembroCons("Presenza arm. interna", G::SiNo, 0, 1, &R::ArmaturaInterna));
        c.push_back(ParBCons("Diametro arm. Interna [mm]", 5, G::Intero, 0, kDiamMax));
        c.push_back(ParBCons("Passo staffe [cm]", 6, G::Intero, kPassoMin, kPassoMax));
        c.push_back(ParBCons("Diam. staffe [mm]", 7, G::Intero, kDiamMin, kDiamMax));
        c.push_back(ParBCons("Passo staffe Nodo testa [cm]", 10, G::Intero, 0, kPassoMax));
        c.push_back(ParBCons("Diam. staffe Nodo testa [mm]", 11, G::Intero, 0, kDiamMax));
        break;
    }
    case vantor2::ctRinforzoInferioreTrave:
        c.push_back(ParRCons("All. Base DX [cm]", 1, 0, kAllMax));
        c.push_back(ParRCons("All. Base SX [cm]", 2, 0, kAllMax));
        c.push_back(ParRCons("Aumento Altezza [cm]", 3, 0, kAllMax));
        c.push_back(ParRCons("Spess. Solaio [cm]", 4, 0, kAllMax));
        c.push_back(ParBCons("Materiale cls", 9, G::Cls, 1, 10));
        BarreTraveCons(c, true);
        break;
    case vantor2::ctAllargamentoTrave:
        c.push_back(ParRCons("All. Base DX [cm]", 1, 0, kAllMax));
        c.push_back(ParRCons("All. Base SX [cm]", 2, 0, kAllMax));
        c.push_back(ParRCons("Aumento Altezza Sup. [cm]", 3, 0, kAllMax));
        c.push_back(ParRCons("Aumento Altezza Inf. [cm]", 4, 0, kAllMax));
        c.push_back(ParBCons("Materiale cls", 9, G::Cls, 1, 10));
        BarreTraveCons(c, false);
        break;
    case vantor2::ctRinforzoTrave:
        c.push_back(ParRCons("Base rinforzo [cm]", 1, 0, kAllMax));
        c.push_back(ParRCons("Aumento Altezza Sup. [cm]", 2, 0, kAllMax));
        c.push_back(ParRCons("Aumento Altezza Inf. [cm]", 3, 0, kAllMax));
        c.push_back(ParBCons("Materiale cls", 9, G::Cls, 1, 10));
        BarreTraveCons(c, false);
        break;
    case vantor2::ctNervaturaTraveASpessore: {
        c.push_back(ParRCons("Base nervatura [cm]", 1, 0, kAllMax));
        c.push_back(ParRCons("Altezza nervatura [cm]", 2, 0, kAllMax));
        c.push_back(ParBCons("Materiale cls", 9, G::Cls, 1, 10));
        BarreTraveCons(c, false);
        // The report prints it after the bar diameter.
        auto d = ParRCons("Distanza arm. sup. [mm]", 3, 0, 2000);
        // Three fields come before the bars, and the bar diameter is the fifth of the bar fields,
        // so it sits at position 7 and an insertion at 8 lands right after it. A field added
        // earlier in the list moves this number.
        c.insert(c.begin() + 8, std::move(d));
        break;
    }
    case vantor2::ctAllargamentoSezione: {
        c.push_back(MembroCons("Base allargamento SX [cm]", G::Reale, 0, kAllMax, &R::BaseSx));
        c.push_back(MembroCons("Base allargamento DX [cm]", G::Reale, 0, kAllMax, &R::BaseDx));
        c.push_back(MembroCons("Altezza [cm]", G::Reale, 0, kAllMax, &R::AltezzaAllargamento));
        c.push_back(MembroCons("Pres. rinforzo solo su ala", G::SiNo, 0, 1, &R::RinforzoSoloAli));
        c.push_back(MembroCons("Pres. arm. trasv. colleg. nell’ala", G::SiNo, 0, 1, &R::ArmTrasvAli));
        c.push_back(MembroCons("Materiale cls", G::Cls, 1, 10, &R::NumMatCls));
        c.push_back(MembroCons("Materiale Barre", G::Acciaio, 1, 10, &R::NumMatAcc));
        c.push_back(AllargCons("Num. ferri long. sup.", 1, 0, kNumMax));
        c.push_back(AllargCons("Num. ferri long. inf.", 2, 0, kNumMax));
        c.push_back(AllargCons("Diam. long. sup. ed inf. [mm]", 3, kDiamMin, kDiamMax));
        c.push_back(AllargCons("Diam. reggistaffe [mm]", 4, kDiamMin, kDiamMax));
        c.push_back(AllargCons("Num. ferri parete", 5, 0, kNumMax));
        c.push_back(AllargCons("Diam. ferri parete [mm]", 6, 0, kDiamMax));
        c.push_back(AllargCons("Diam. staffe [mm]", 7, kDiamMin, kDiamMax));
        // The spacing lives in a cell that the soil resins use for another quantity, the Qc
        // increase of layer 1, so Doub too can be read only together with Tipo.
        c.push_back({"Passo staffe [cm]", G::Reale, kPassoMin, kPassoMax, {},
                     [](const R& x) { return x.Doub[2][1]; }, [](R& x, double v) { x.Doub[2][1] = v; }});
        TCampoConsolidamento t = MembroCons("Tipo", G::Scelta, 1, 3, &R::TipoCollegamento);
        t.Scelte = {"Travi in c.a.", "Travi in acciaio", "Doppia fila di barre passanti"};
        c.push_back(std::move(t));
        c.push_back(MembroCons("Interasse max. [cm]", G::Intero, 10, 1000, &R::InterasseMaxCollegamenti));
        break;
    }
    case vantor2::ctResineAumentoPortanza: {
        const auto& strati = *m.ColonneStratigrafiche;
        // NumMatCls holds a column number here, not a concrete. With no columns in the model the
        // maximum is still 1, so that the range does not become empty; ControllaConsolidamento
        // refuses that case separately.
        c.push_back(MembroCons("Colonna", G::Colonna, 1, std::max(1, strati.numColonne()), &R::NumMatCls));
        const int col = r.NumMatCls;
        if (col >= 1 && col <= strati.numColonne()) {
            const auto& cs = strati.getColonna(col);
            // The layers are capped by what the record can hold. With ns = 3 the kind has 1 + 3 ×
            // 8 = 25 fields, and those of layer 2 write Doub[1][2] to Doub[8][2]. The angle φ, k =
            // 3, has its own limit of 45 degrees; the other increments share a very wide one.
            const int ns = std::min<int>(cs.NumStrati, Consolidamento_Record::MaxStrati);
            for (int s = 1; s <= ns; ++s)
                for (int k = 1; k <= 8; ++k)
                    c.push_back({"Strato " + std::to_string(s) + " (" + cs.Strati[s].Nome + ") - " +
                                     kIncrementiResine[k - 1],
                                 G::Reale, 0, k == 3 ? 45.0 : 1e7, {},
                                 [k, s](const R& x) { return x.Doub[k][s]; },
                                 [k, s](R& x, double v) { x.Doub[k][s] = v; }});
        }
        break;
    }
    // The floor kinds, as the floor checks read them (the same bytes mean
    // other things in each kind).
    case 20:
        // The member names do not tell what they hold here: Spessore is the width Lfrp,
        // AreaResistente the thickness Sp, Larghezza and Passo are Lini and Lfin, and NumMatCls is
        // ns. The labels say what is meant.
        c.push_back(MembroCons("Lfrp [mm]", G::Reale, 0, 1000, &R::Spessore));
        c.push_back(MembroCons("ns", G::Intero, 1, 10, &R::NumMatCls));
        c.push_back(MembroCons("Sp [mm]", G::Reale, 0, 10, &R::AreaResistente));
        c.push_back(MembroCons("Lini [cm]", G::Reale, 0, 1000, &R::Larghezza));
        c.push_back(MembroCons("Lfin [cm]", G::Reale, 0, 1000, &R::Passo));
        c.push_back(MembroCons("frp rinforzo", G::Frp, 1, 10, &R::NumMatAcc));
        break;
    case 21:
        // The same members shift again: Larghezza is now the thickness Sp, Passo is Lini, and
        // ModuloElastico is Lfin, in centimetres.
        c.push_back(MembroCons("Lbp [mm]", G::Reale, 0, 1000, &R::Spessore));
        c.push_back(MembroCons("Sp [mm]", G::Reale, 0, 50, &R::Larghezza));
        c.push_back(MembroCons("Lini [cm]", G::Reale, 0, 1000, &R::Passo));
        c.push_back(MembroCons("Lfin [cm]", G::Reale, 0, 1000, &R::ModuloElastico));
        c.push_back(MembroCons("Acciaio rinforzo", G::Carpenteria, 1, 10, &R::NumMatCls));
        break;
    case 22:
        // In this kind NumMatAcc is the connector diameter and not a material, TipoFibra the
        // connector length, and ModuloElastico a force in daN.
        c.push_back(MembroCons("Ss [mm]", G::Reale, 0, 300, &R::Spessore));
        c.push_back(MembroCons("Mat Cls", G::Cls, 1, 10, &R::NumMatCls));
        c.push_back(MembroCons("Dc [mm]", G::Intero, 0, 40, &R::NumMatAcc));
        c.push_back(MembroCons("Hc [mm]", G::Intero, 0, 255, &R::TipoFibra));
        c.push_back(MembroCons("Passo Pc [mm]", G::Reale, 0, 5000, &R::Passo));
        c.push_back(MembroCons("Prc [daN]", G::Reale, 0, 1e6, &R::ModuloElastico));
        c.push_back(ParRCons("Rig Pc daN/cm", 1, 0, 1e8));
        c.push_back(MembroCons("NFe", G::Intero, 0, kNumMax, &R::NumStrati));
        c.push_back(MembroCons("φ rete [mm]", G::Intero, 0, kDiamMax, &R::Disposizione));
        // 0: the mesh has the floor's own bar steel.
        c.push_back(MembroCons("Mat Fe", G::Acciaio, 0, 10, &R::Byte7));
        break;
    default: break;
    }
    return c;
}

namespace {

// `dove` names the field in the message.
void ControllaValoreCampoCons(const TCampoConsolidamento& c, double v, const std::string& dove)
{
    // NaN has to be caught first: it compares false with both limits and would slip through the
    // range test below.
    if (!std::isfinite(v))
        throw EMovra("Valore non numerico in " + dove);
    // The tolerance of 1e-9 absorbs rounding at the limits, so 50.0000000001 passes a maximum of
    // 50 in a real field. For the other kinds of field the next test still asks for an exact whole
    // number and refuses it.
    if (v < c.Min - 1e-9 || v > c.Max + 1e-9)
        throw EMovra("Il valore " + TestoNumero(v, false) + " di " + dove + " deve essere compreso tra " +
                     TestoNumero(c.Min, false) + " e " + TestoNumero(c.Max, false));
    if (c.Genere != G::Reale && v != std::floor(v))
        throw EMovra("Il valore di " + dove + " deve essere un numero intero");
}

} // namespace

// The check comes before the write, so a refused value leaves the record unchanged. It looks at
// this field alone: rules that link fields, such as bars and their diameter, wait for
// ControllaConsolidamento, so a record may be inconsistent while it is being edited.
void ImpostaCampoConsolidamento(const TCampoConsolidamento& c, R& r, double v)
{
    ControllaValoreCampoCons(c, v, "\"" + c.Etichetta + "\"");
    c.Scrivi(r, v);
}

// Gives a starting record that is not yet in the model. Fields whose minimum is above 0 get a
// value here, since a zero there would be refused: materials start at 1, stirrups at 8 mm. The
// record may still fail ControllaConsolidamento as it stands: the resins need a stratigraphic
// column in the model, and the FRP kind a material with modulus and strain.
Consolidamento_Record NuovoConsolidamento(uint8_t tipo)
{
    R r;
    r.Tipo = tipo;
    r.Nome = NomeTipoConsolidamento(tipo);
    switch (tipo) {
    case vantor2::ctAllargamentoPilastro:
        r.R[1] = r.R[2] = 10;
        r.B[8] = r.B[9] = 1;
        r.B[1] = r.B[2] = 16;
        r.B[3] = r.B[4] = 1;
        r.B[6] = 10;
        r.B[7] = 8;
        r.B[10] = 10;
        r.B[11] = 8;
        break;
    case vantor2::ctRinforzoInferioreTrave:
    case vantor2::ctAllargamentoTrave:
    case vantor2::ctRinforzoTrave:
    case vantor2::ctNervaturaTraveASpessore:
        r.R[1] = tipo == vantor2::ctNervaturaTraveASpessore ? 30 : 10;
        r.R[2] = tipo == vantor2::ctNervaturaTraveASpessore ? 30 : 10;
        if (tipo == vantor2::ctRinforzoInferioreTrave || tipo == vantor2::ctRinforzoTrave)
            r.R[3] = 10;
        // In the rib R[3] is a distance in millimetres, while in the other beam kinds it is a
        // height in centimetres; hence a value of its own.
        if (tipo == vantor2::ctNervaturaTraveASpessore)
            r.R[3] = 40;
        r.B[9] = r.B[10] = 1;
        r.B[1] = 12;
        r.B[2] = 16;
        r.B[7] = 10;
        r.B[8] = 8;
        break;
    case vantor2::ctAllargamentoSezione:
        r.BaseSx = r.BaseDx = 20;
        r.AltezzaAllargamento = 50;
        r.NumMatCls = r.NumMatAcc = 1;
        r.BarreAllargamento[3] = 16;
        r.BarreAllargamento[4] = 12;
        r.BarreAllargamento[7] = 8;
        r.Doub[2][1] = 15;
        r.TipoCollegamento = 3;
        r.InterasseMaxCollegamenti = 50;
        break;
    case vantor2::ctResineAumentoPortanza: r.NumMatCls = 1; break;
    case 20: // a 50 mm CFRP laminate 1.4 mm thick under each joist
        r.Spessore = 50;
        r.NumMatCls = 1;
        r.AreaResistente = 1.4;
        r.Larghezza = r.Passo = 10;
        r.NumMatAcc = 1;
        break;
    case 21: // an 80 × 4 mm plate glued under each joist
        r.Spessore = 80;
        r.Larghezza = 4;
        r.Passo = r.ModuloElastico = 10;
        r.NumMatCls = 1;
        break;
    case 22: // a 50 mm topping, Ø12 connectors 60 mm long every 500 mm, a Ø6/20 mesh
        r.Spessore = 50;
        r.NumMatCls = 1;
        r.NumMatAcc = 12;
        r.TipoFibra = 60;
        r.Passo = 500;
        r.ModuloElastico = 2000;
        r.R[1] = 10000;
        // A bar every 20 cm makes 100 / 20 = 5 bars to the metre; the next line gives their 6 mm.
        r.NumStrati = 5;
        r.Disposizione = 6;
        break;
    default: break;
    }
    return r;
}

// Throws at the first rule broken and changes nothing. `indice` is the position, from 0, of the
// record being replaced, so that it does not clash with its own name; -1 matches no position and
// serves for a new record. The order matters: the kind comes first, then the name, then the range
// of each field, and last the rules across fields, which can rely on those ranges.
void ControllaConsolidamento(const nubrel::TInputMovra& m, const R& r, int indice)
{
    const auto& tipi = TipiConsolidamentoInseribili();
    if (std::find(tipi.begin(), tipi.end(), r.Tipo) == tipi.end())
        throw EMovra("Tipo di consolidamento non gestito: " + NomeTipoConsolidamento(r.Tipo));
    const std::string nome = vantor::Rifila(r.Nome);
    if (nome.empty())
        throw EMovra("Il nome della tipologia di consolidamento non può essere vuoto");
    if (CaratteriNomeCons(r.Nome) > 50)
        throw EMovra("Il nome della tipologia di consolidamento può avere al massimo 50 caratteri");
    const auto& e = m.EditorConsolidamenti;
    for (int i = 0; i < e.Conta(); ++i)
        if (i != indice && vantor::Rifila(e.Tipo(i).Nome) == nome)
            throw EMovra("Esiste già una tipologia di consolidamento di nome \"" + nome + "\"");
    if (r.Tipo == vantor2::ctResineAumentoPortanza && m.ColonneStratigrafiche->numColonne() < 1)
        throw EMovra("Le resine per aumento portanza si riferiscono a una colonna stratigrafica: il modello non ne ha");
    const auto campi = CampiConsolidamento(m, r);
    for (const auto& f : campi)
        ControllaValoreCampoCons(f, f.Leggi(r), "\"" + f.Etichetta + "\" della tipologia \"" + nome + "\"");
    const auto v = [&](const char* etichetta) { return ValoreCampoCons(campi, r, etichetta); };
    // A bar count without a diameter, or a jacket with no thickness, would
    // be read as a strengthening that adds nothing.
    const auto conDiametro = [&](const char* numero, const char* diametro) {
        if (v(numero) > 0 && v(diametro) < kDiamMin)
            throw EMovra("\"" + std::string(diametro) + "\" della tipologia \"" + nome +
                         "\": con barre presenti il diametro deve essere di almeno 6 mm");
    };
    // One call is satisfied by one positive dimension among those listed; two calls in a row
    // require one from each group. For ctRinforzoTrave a base of 30 with rises of 0 and 10 passes,
    // while a base of 0 fails whatever the rises are. Adding the values up works because the range
    // checks have already refused negative ones.
    const auto qualcheDimensione = [&](std::initializer_list<const char*> l) {
        double s = 0;
        for (const char* x : l)
            s += v(x);
        if (!(s > 0))
            throw EMovra("La tipologia \"" + nome + "\" non aumenta la sezione: almeno una delle dimensioni deve "
                         "essere maggiore di zero");
    };
    switch (r.Tipo) {
    case vantor2::ctAllargamentoPilastro:
        qualcheDimensione({"All. Base [cm]", "All. Altezza [cm]"});
        if (r.ArmaturaInterna && r.B[5] < kDiamMin)
            throw EMovra("\"Diametro arm. Interna [mm]\" della tipologia \"" + nome +
                         "\": con armatura interna presente il diametro deve essere di almeno 6 mm");
        if (r.B[10] > 0 && r.B[11] < kDiamMin)
            throw EMovra("\"Diam. staffe Nodo testa [mm]\" della tipologia \"" + nome +
                         "\": con staffe nel nodo il diametro deve essere di almeno 6 mm");
        break;
    case vantor2::ctRinforzoInferioreTrave:
        qualcheDimensione({"Aumento Altezza [cm]"});
        conDiametro("Num. arm. parete", "Diam. arm. parete [mm]");
        break;
    case vantor2::ctAllargamentoTrave:
        qualcheDimensione({"All. Base DX [cm]", "All. Base SX [cm]", "Aumento Altezza Sup. [cm]",
                           "Aumento Altezza Inf. [cm]"});
        conDiametro("Num. arm. parete", "Diam. arm. parete [mm]");
        break;
    case vantor2::ctRinforzoTrave:
        qualcheDimensione({"Base rinforzo [cm]"});
        qualcheDimensione({"Aumento Altezza Sup. [cm]", "Aumento Altezza Inf. [cm]"});
        conDiametro("Num. arm. parete", "Diam. arm. parete [mm]");
        break;
    case vantor2::ctNervaturaTraveASpessore:
        qualcheDimensione({"Base nervatura [cm]"});
        qualcheDimensione({"Altezza nervatura [cm]"});
        conDiametro("Num. arm. parete", "Diam. arm. parete [mm]");
        break;
    case vantor2::ctAllargamentoSezione:
        qualcheDimensione({"Base allargamento SX [cm]", "Base allargamento DX [cm]"});
        qualcheDimensione({"Altezza [cm]"});
        conDiametro("Num. ferri parete", "Diam. ferri parete [mm]");
        break;
    case 20: {
        qualcheDimensione({"Lfrp [mm]"});
        qualcheDimensione({"Sp [mm]"});
        // The floor check refuses an FRP without its modulus or strain: say
        // it here, where it can be mended.
        const auto& f = m.EditorMateriali.Frp(r.NumMatAcc);
        if (!((f.Efd > 0 || f.Ef > 0) && f.EpsFk > 0))
            throw EMovra("\"frp rinforzo\" della tipologia \"" + nome + "\": il materiale FRP " +
                         std::to_string(r.NumMatAcc) + " non ha modulo elastico o deformazione caratteristica");
        break;
    }
    case 21:
        qualcheDimensione({"Lbp [mm]"});
        qualcheDimensione({"Sp [mm]"});
        if (!(m.EditorMateriali.Generico(vantor2::TTipoMateriale::AcciaioCarpenteria, r.NumMatCls).fk > 0))
            throw EMovra("\"Acciaio rinforzo\" della tipologia \"" + nome + "\": l'acciaio " +
                         std::to_string(r.NumMatCls) + " non ha resistenza");
        break;
    case 22:
        qualcheDimensione({"Ss [mm]"});
        conDiametro("NFe", "φ rete [mm]");
        // A connector diameter of 0 stands for a topping without connectors, and then spacing,
        // strength and stiffness may stay at zero. With a diameter given, all three must be
        // positive.
        if (r.NumMatAcc > 0 && !(r.Passo > 0 && r.ModuloElastico > 0 && r.R[1] > 0))
            throw EMovra("La tipologia \"" + nome + "\": con connettori presenti servono passo, resistenza e "
                         "rigidezza dei connettori");
        break;
    default: break;
    }
}

// A foundation section takes its two kinds whatever uses it. For the others, the kinds from
// ctAllargamentoPilastro to ctNervaturaTraveASpessore are tested as one run of numbers, so no kind
// for another element may get a number between them. Then the members that have the section
// decide: columns admit the jacket, beams the beam kinds, and a section used by both admits
// either. A section not yet used admits them all, so the answer can change as members are added.
bool ConsolidamentoAdattoSezione(const nubrel::TInputMovra& m, int sezione, uint8_t tipo)
{
    const auto& s = m.EditorTipologie.Tipologia(sezione);
    if (s.Fondazione)
        return tipo == vantor2::ctAllargamentoSezione || tipo == vantor2::ctResineAumentoPortanza;
    if (tipo < vantor2::ctAllargamentoPilastro || tipo > vantor2::ctNervaturaTraveASpessore)
        return false;
    bool colonne = false, travi = false;
    for (int p = 0; p <= m.GestioneAste.numPiani(); ++p)
        for (int n = 1; n <= m.GestioneAste.numElementi(p); ++n) {
            const auto& a = m.GestioneAste.getAsta1(p, n);
            if (a.Sezione != sezione)
                continue;
            (nubrel::AstaOrizzontale(a.TipoAsta) ? travi : colonne) = true;
        }
    if (!colonne && !travi)
        return true;
    return tipo == vantor2::ctAllargamentoPilastro ? colonne : travi;
}

void ControllaConsolidamentiSezione(const nubrel::TInputMovra& m, int sezione, const std::vector<int>& numeri)
{
    const int ns = m.EditorTipologie.numTipologie();
    if (sezione < 1 || sezione > ns)
        throw EMovra("La sezione " + std::to_string(sezione) + " non esiste");
    const auto& s = m.EditorTipologie.Tipologia(sezione);
    if (numeri.size() > 10)
        throw EMovra("Una sezione può avere al massimo 10 tipologie di consolidamento");
    const auto& e = m.EditorConsolidamenti;
    for (std::size_t i = 0; i < numeri.size(); ++i) {
        const int n = numeri[i];
        if (n < 1 || n > e.Conta())
            throw EMovra("La tipologia di consolidamento " + std::to_string(n) + " non esiste");
        // Looks only among the numbers before this one: in 3, 5, 3 the third item finds the first.
        if (std::find(numeri.begin(), numeri.begin() + static_cast<std::ptrdiff_t>(i), n) !=
            numeri.begin() + static_cast<std::ptrdiff_t>(i))
            throw EMovra("La tipologia di consolidamento " + std::to_string(n) + " è indicata due volte");
        const uint8_t t = e.Tipo(n - 1).Tipo;
        if (!ConsolidamentoAdattoSezione(m, sezione, t))
            throw EMovra("La tipologia \"" + e.Tipo(n - 1).Nome + "\" (" + NomeTipoConsolidamento(t) +
                         ", per " + ElementiTipoConsolidamento(t) + ") non si applica alla sezione \"" + s.Nome +
                         "\"");
    }
}

// Returns the number, from 1, by which sections and floors refer to the type. With 4 types in the
// list the new one gets Id 5, and an index of 4 from Aggiungi is returned as 5.
int AggiungiTipoConsolidamento(nubrel::TInputMovra& m, const R& r)
{
    ControllaConsolidamento(m, r, -1);
    R nuovo = r;
    nuovo.Nome = vantor::Rifila(r.Nome);
    nuovo.Id = m.EditorConsolidamenti.Conta() + 1;
    int indice = -1;
    m.ModificaConsolidamenti([&](vantor2::TForm_Editor_Tipologie_Consolidamento& e) { indice = e.Aggiungi(nuovo); });
    return indice + 1;
}

// Assignments are examined first, then the record's own rules, and the edit comes last, so a
// refusal leaves the model as it was. The kind may change when it suits each section that has the
// type; where a floor has it, the new kind must still be a floor kind.
void ModificaTipoConsolidamento(nubrel::TInputMovra& m, int numero, const R& r)
{
    const auto& e = m.EditorConsolidamenti;
    if (numero < 1 || numero > e.Conta())
        throw EMovra("La tipologia di consolidamento " + std::to_string(numero) + " non esiste");
    const R& vecchio = e.Tipo(numero - 1);
    // Sections keep the kind they were given: another kind could put a
    // column jacket on a foundation beam.
    if (r.Tipo != vecchio.Tipo)
        for (int s = 1; s <= m.EditorTipologie.numTipologie(); ++s) {
            const auto& sez = m.EditorTipologie.Tipologia(s);
            for (int k = 1; k <= std::min<int>(sez.NumConsolidamenti, 10); ++k)
                if (sez.Consolidamenti[k] == numero && !ConsolidamentoAdattoSezione(m, s, r.Tipo))
                    throw EMovra("La tipologia \"" + vecchio.Nome + "\" è assegnata alla sezione \"" + sez.Nome +
                                 "\": non può diventare " + NomeTipoConsolidamento(r.Tipo));
        }
    if (r.Tipo != vecchio.Tipo && !r.EConsolidamentoSolaio())
        for (const auto& ts : m.DatiGenModello.StrutturaDatiGenerali.TipiSolaio)
            if (ts.Consolidamento == numero)
                throw EMovra("La tipologia \"" + vecchio.Nome + "\" è assegnata al solaio \"" + ts.Solaio.Nome +
                             "\": non può diventare " + NomeTipoConsolidamento(r.Tipo));
    ControllaConsolidamento(m, r, numero - 1);
    R nuovo = r;
    nuovo.Nome = vantor::Rifila(r.Nome);
    nuovo.Id = vecchio.Id;
    // The Id was kept and the name passed through Rifila before this comparison, so confirming a
    // record without a real change makes no model operation.
    if (nuovo == vecchio)
        return;
    m.ModificaConsolidamenti([&](vantor2::TForm_Editor_Tipologie_Consolidamento& x) { x.Modifica(numero - 1, nuovo); });
}

void ImpostaConsolidamentiSezione(nubrel::TInputMovra& m, int sezione, const std::vector<int>& numeri)
{
    ControllaConsolidamentiSezione(m, sezione, numeri);
    vantor2::TSezione s = m.EditorTipologie.Tipologia(sezione);
    vantor2::TSezione nuova = s;
    nuova.NumConsolidamenti = static_cast<uint8_t>(numeri.size());
    // The new list replaces the old one, and clearing the slots first keeps old numbers from
    // lingering past the new count: going from 2, 5, 7 to 5 alone leaves 5 in slot 1 and nothing
    // in slots 2 and 3.
    nuova.Consolidamenti = {};
    for (std::size_t i = 0; i < numeri.size(); ++i)
        nuova.Consolidamenti[static_cast<int>(i) + 1] = static_cast<uint8_t>(numeri[i]);
    if (nuova == s)
        return;
    m.ModificaTipologia(sezione, nuova);
}

// Number 0 means no strengthening. It is accepted for an existing floor type before the list of
// types is consulted, so an assignment can be removed even when that list is empty.
void ControllaConsolidamentoTipoSolaio(const nubrel::TInputMovra& m, int tipoSolaio, int numero)
{
    const auto& tipi = m.DatiGenModello.StrutturaDatiGenerali.TipiSolaio;
    if (tipoSolaio < 1 || tipoSolaio > static_cast<int>(tipi.size()))
        throw EMovra("Il tipo di solaio " + std::to_string(tipoSolaio) + " non esiste");
    if (numero == 0)
        return;
    const auto& e = m.EditorConsolidamenti;
    if (numero < 0 || numero > e.Conta())
        throw EMovra("La tipologia di consolidamento " + std::to_string(numero) + " non esiste");
    const auto& r = e.Tipo(numero - 1);
    if (!r.EConsolidamentoSolaio())
        throw EMovra("La tipologia \"" + r.Nome + "\" (" + NomeTipoConsolidamento(r.Tipo) + ", per " +
                     ElementiTipoConsolidamento(r.Tipo) + ") non si applica al solaio \"" +
                     tipi[static_cast<std::size_t>(tipoSolaio - 1)].Solaio.Nome + "\"");
}

void ImpostaConsolidamentoTipoSolaio(nubrel::TInputMovra& m, int tipoSolaio, int numero)
{
    // The check has to come first: it guarantees that tipoSolaio - 1 is a valid index into the
    // floor types. Setting the number already there makes no model operation.
    ControllaConsolidamentoTipoSolaio(m, tipoSolaio, numero);
    const auto& ts = m.DatiGenModello.StrutturaDatiGenerali.TipiSolaio[static_cast<std::size_t>(tipoSolaio - 1)];
    if (ts.Consolidamento == numero)
        return;
    m.ModificaConsolidamentoTipoSolaio(tipoSolaio, static_cast<uint8_t>(numero));
}

} // namespace movra
