/*
 * Stores a structural model's nodes, members and joints, writes them to a binary stream and reads
 * them back, gives typed access to a joint's byte record, and reshapes member ends as joints come
 * and go. Each Leggi repeats the field order of its Scrivi, so the two must change together. In
 * TUdf_Dati nodes and members are numbered from 1, joints from 0 with a negative index for none. A
 * node's slots point into the joint registry, and a joint lists the members it deforms. Removing a
 * joint follows that path and then restores the member ends from the model's data.
 */
#include "modules/udf/UDF_unioni3dVar.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

#include "modules/udf/UDF_DefUnioni.h"

namespace udf {

namespace {

// The reserved tail of the node, member, joint and joint-member records.
constexpr std::size_t PersiNodo = 298, PersiAsta = 298, PersiUnione = 300, PersiDatiAste = 300;

// The six forces go out in a fixed order that the reader below repeats. Swapping two names in one
// function alone would exchange forces without any error, since the byte count stays the same.
void Scrivi(vantor::TFlusso& s, const TUdf_Dati_SollUdf& v)
{
    for (float f : {v.N, v.Mt, v.M12, v.M13, v.T12, v.T13})
        s.ScriviSingle(f);
}

void Leggi(vantor::TFlusso& s, TUdf_Dati_SollUdf& v)
{
    // The list holds addresses, so each value read lands in the field itself and not in a copy.
    for (float* f : {&v.N, &v.Mt, &v.M12, &v.M13, &v.T12, &v.T13})
        *f = s.LeggiSingle();
}

// The larger of two values in absolute value, with its sign.
float MaxAbsSgn(float a, float b) { return std::abs(a) >= std::abs(b) ? a : b; }

// A block kept behind its own tag starts zeroed under its tag, so that a
// record of an older file, whose bytes there meant nothing, reads as empty.
template <class TByte>
void AvviaBlocco(TByte& byte, std::size_t firma, std::size_t fine, int32_t versione)
{
    // The offset fine is the first one past the block and is not cleared, so whatever starts there
    // survives.
    for (std::size_t o = firma; o < fine; ++o)
        byte.template Set<uint8_t>(o, 0);
    // The clearing covers the tag's own bytes too, so the tag is written after it. In the opposite
    // order the block would read as absent.
    byte.template Set<int32_t>(firma, versione);
}

} // namespace

void TUdf_Dati_Nodo::Scrivi(vantor::TFlusso& s) const
{
    s.ScriviBoolean(NodoScar);
    s.ScriviBoolean(NodoPoss);
    s.ScriviByte(Piano);
    // A braced list needs one common type, so fields are grouped by width. Moving a field to
    // another group changes its size and its place in the file.
    for (int16_t v : {Num_Filo, Num_Telaio, Num_NodoGlo, Num_NodoSef, posTravRet})
        s.ScriviSmallInt(v);
    for (float v : {x, Y, z})
        s.ScriviSingle(v);
    s.ScriviInteger(AstaAppartenenza);
    s.ScriviSingle(Ang);
    s.ScriviByte(TipoF);
    s.ScriviByte(TipoElem);
    s.ScriviSingle(SpoZ);
    // The slots are all written, used or not, so the length of the record does not depend on how
    // many joints the node has.
    for (const auto& u : VetUnioni) {
        s.ScriviSmallInt(u.Ind);
        s.ScriviByte(u.Tipo);
    }
    s.ScriviInteger(FondiAstaPri1);
    s.ScriviInteger(FondiAstaPri2);
    s.ScriviByte(TipoIndiceSef);
    s.ScriviByte(TipoIndiceSef2);
    // A field added to the record has to take its bytes from this tail: four new bytes bring 298
    // down to 294, here and in Leggi through the same constant, and the records that follow stay
    // where they were.
    s.ScriviZeri(PersiNodo);
}

void TUdf_Dati_Nodo::Leggi(vantor::TFlusso& s)
{
    NodoScar = s.LeggiBoolean();
    NodoPoss = s.LeggiBoolean();
    Piano = s.LeggiByte();
    for (int16_t* v : {&Num_Filo, &Num_Telaio, &Num_NodoGlo, &Num_NodoSef, &posTravRet})
        *v = s.LeggiSmallInt();
    for (float* v : {&x, &Y, &z})
        *v = s.LeggiSingle();
    AstaAppartenenza = s.LeggiInteger();
    Ang = s.LeggiSingle();
    TipoF = s.LeggiByte();
    TipoElem = s.LeggiByte();
    SpoZ = s.LeggiSingle();
    for (auto& u : VetUnioni) {
        u.Ind = s.LeggiSmallInt();
        const uint8_t t = s.LeggiByte();
        // The type is checked while it is still a plain byte, before it becomes an enum value that
        // CalcolaConcioPilastro will look up with DefUnione. A throw here leaves the node partly
        // read.
        if (t >= NumTipiUnione)
            throw vantor::EFileDanneggiato("Tipo di unione " + std::to_string(t) + " sconosciuto");
        u.Tipo = static_cast<TEnumUnioni>(t);
    }
    FondiAstaPri1 = s.LeggiInteger();
    FondiAstaPri2 = s.LeggiInteger();
    TipoIndiceSef = s.LeggiByte();
    TipoIndiceSef2 = s.LeggiByte();
    s.Salta(PersiNodo);
}

void TUdf_Dati_Asta::Scrivi(vantor::TFlusso& s) const
{
    s.ScriviBoolean(ElemTrave);
    s.ScriviByte(TipoElemMetallico);
    s.ScriviByte(TipoElem3D);
    for (int16_t v : {IndInp, IndSef, posTravRet})
        s.ScriviSmallInt(v);
    s.ScriviByte(Piano);
    s.ScriviSmallInt(NumAst);
    for (int32_t v : {Telaio, Noi, Nof, Tip})
        s.ScriviInteger(v);
    for (float v : {RotAsse, RotAsseV, ConIn, ConFi, SpoZ})
        s.ScriviSingle(v);
    s.ScriviInteger(Gruppo);
    s.ScriviBoolean(AstaSost);
    s.ScriviSmallInt(AstaOrig);
    s.ScriviSmallInt(AstaOrigIF);
    for (float v : {TagliaInV, TagliaFiV, TagliaInO, TagliaFiO, NiSagSb, NiSagSh, NiSagIb, NiSagIh, NfSagSb, NfSagSh,
                    NfSagIb, NfSagIh, NdI_BRastre, LRastrem_Sup_I, LRastrem_Inf_I, NdF_BRastre, LRastrem_Sup_F,
                    LRastrem_Inf_F, NiPosX, NiPosY, NiPosZ, NfPosX, NfPosY, NfPosZ})
        s.ScriviSingle(v);
    // Each end carries two sets of six forces, p before n, and the start comes before the end: 24
    // single values in all.
    for (const auto* e : {&NiSoll, &NfSoll}) {
        // The qualifier is needed because the member function Scrivi hides the free one that
        // writes a set of forces.
        udf::Scrivi(s, e->p);
        udf::Scrivi(s, e->n);
    }
    s.ScriviBoolean(AmpSollEi);
    s.ScriviBoolean(AmpSollEf);
    s.ScriviZeri(PersiAsta);
}

void TUdf_Dati_Asta::Leggi(vantor::TFlusso& s)
{
    ElemTrave = s.LeggiBoolean();
    TipoElemMetallico = s.LeggiByte();
    TipoElem3D = s.LeggiByte();
    for (int16_t* v : {&IndInp, &IndSef, &posTravRet})
        *v = s.LeggiSmallInt();
    Piano = s.LeggiByte();
    NumAst = s.LeggiSmallInt();
    for (int32_t* v : {&Telaio, &Noi, &Nof, &Tip})
        *v = s.LeggiInteger();
    for (float* v : {&RotAsse, &RotAsseV, &ConIn, &ConFi, &SpoZ})
        *v = s.LeggiSingle();
    Gruppo = s.LeggiInteger();
    AstaSost = s.LeggiBoolean();
    AstaOrig = s.LeggiSmallInt();
    AstaOrigIF = s.LeggiSmallInt();
    // These 24 values share one type, so a name out of order would go unnoticed by the compiler
    // and by the stream. Compare the list with the one in Scrivi after any change.
    for (float* v : {&TagliaInV, &TagliaFiV, &TagliaInO, &TagliaFiO, &NiSagSb, &NiSagSh, &NiSagIb, &NiSagIh,
                     &NfSagSb, &NfSagSh, &NfSagIb, &NfSagIh, &NdI_BRastre, &LRastrem_Sup_I, &LRastrem_Inf_I,
                     &NdF_BRastre, &LRastrem_Sup_F, &LRastrem_Inf_F, &NiPosX, &NiPosY, &NiPosZ, &NfPosX, &NfPosY,
                     &NfPosZ})
        *v = s.LeggiSingle();
    for (auto* e : {&NiSoll, &NfSoll}) {
        udf::Leggi(s, e->p);
        udf::Leggi(s, e->n);
    }
    AmpSollEi = s.LeggiBoolean();
    AmpSollEf = s.LeggiBoolean();
    // The tail is skipped and not checked, so bytes put there by a later layout are passed over
    // without complaint.
    s.Salta(PersiAsta);
}

// Appends to a fixed array used from index 1: the first element added goes to Elem[1] and Num
// becomes 1. The limit is tested before Num moves, so a refused element leaves the selection as it
// was.
void TUdf_Dati_SelezElemento::Aggiungi(const TUdf_Dati_SelezElemento_Asta& a)
{
    if (Num >= MaxSelez)
        vantor::LanciaRangeError(Num + 1, 1, MaxSelez);
    Elem[++Num] = a;
}

void TUdf_Dati_DatiAste::Scrivi(vantor::TFlusso& s) const
{
    s.ScriviInteger(Num);
    s.ScriviByte(Tip);
    s.ScriviSingle(Alzo);
    s.ScriviSingle(Roll);
    s.ScriviSingle(RotAsse);
    s.ScriviZeri(PersiDatiAste);
}

void TUdf_Dati_DatiAste::Leggi(vantor::TFlusso& s)
{
    Num = s.LeggiInteger();
    Tip = s.LeggiByte();
    Alzo = s.LeggiSingle();
    Roll = s.LeggiSingle();
    RotAsse = s.LeggiSingle();
    s.Salta(PersiDatiAste);
}

// The three member lists are written whole, empty places included, which keeps the record at a
// fixed length. Their order, columns, beams and then braces, is part of the file format.
void TUdf_Dati_DatiUnioni::Scrivi(vantor::TFlusso& s) const
{
    s.ScriviBoolean(Pres);
    s.ScriviSmallInt(NumGruppo);
    s.ScriviInteger(NumNodo);
    for (const auto& a : Pilastri)
        a.Scrivi(s);
    for (const auto& a : Travi)
        a.Scrivi(s);
    for (const auto& a : Ctv)
        a.Scrivi(s);
    s.ScriviSingle(FlaHsupD);
    s.ScriviByte(NumAstePri);
    s.ScriviByte(EnumUnione);
    s.ScriviInteger(IndUnione);
    s.ScriviZeri(PersiUnione);
}

void TUdf_Dati_DatiUnioni::Leggi(vantor::TFlusso& s)
{
    Pres = s.LeggiBoolean();
    NumGruppo = s.LeggiSmallInt();
    NumNodo = s.LeggiInteger();
    for (auto& a : Pilastri)
        a.Leggi(s);
    for (auto& a : Travi)
        a.Leggi(s);
    for (auto& a : Ctv)
        a.Leggi(s);
    FlaHsupD = s.LeggiSingle();
    NumAstePri = s.LeggiByte();
    const uint8_t t = s.LeggiByte();
    // As for the node's slots, an unknown type is refused before the cast, since later code treats
    // EnumUnione as a valid kind of joint.
    if (t >= NumTipiUnione)
        throw vantor::EFileDanneggiato("Tipo di unione " + std::to_string(t) + " sconosciuto");
    EnumUnione = static_cast<TEnumUnioni>(t);
    IndUnione = s.LeggiInteger();
    s.Salta(PersiUnione);
}

// Describes places in the byte record by name, offset and size in bytes. Sizes above 4 mostly
// cover a run of values: ControventoB has 16 bytes for four braces of 4 bytes each, and Inviluppo2
// has 12 for the three forces kept for member 2.
const std::vector<TDatiUdfTM::TCampo>& TDatiUdfTM::Campi()
{
    // The table is built at the first call and then shared, so the reference returned stays valid
    // until the program ends.
    static const std::vector<TCampo> c = {
        {"SottoTipo", SottoTipo, 1}, {"TipoSquadrette", TipoSquadrette, 1}, {"Sfalsamento", Sfalsamento, 4},
        {"LatoSquadrette", LatoSquadrette, 4}, {"SpessoreSquadrette", SpessoreSquadrette, 4},
        {"LunghezzaCoprigiunto", LunghezzaCoprigiunto, 4}, {"CodiceCls", CodiceCls, 1}, {"CodiceAcciaio1", CodiceAcciaio1, 1},
        {"CodiceAcciaio2", CodiceAcciaio2, 1}, {"CodiceAcciaio3", CodiceAcciaio3, 1}, {"CodiceArm", CodiceArm, 1},
        {"VarianteFlangia", VarianteFlangia, 1}, {"VarianteBase", VarianteBase, 1}, {"TipoProfColonna", TipoProfColonna, 1},
        {"TipoProfTrave", TipoProfTrave, 1}, {"DiametroBullone", DiametroBullone, 4},
        {"AltezzaPlinto", AltezzaPlinto, 4}, {"LarghezzaUtile", LarghezzaUtile, 4},
        {"ProfonditaUtile", ProfonditaUtile, 4}, {"ContornoEsterno", ContornoEsterno, 4},
        {"Allargamento", Allargamento, 4}, {"SpessoreFazzoletto", SpessoreFazzoletto, 4},
        {"DistanzaNodo", DistanzaNodo, 4}, {"ProfiloB1", ProfiloB1, 4}, {"ProfiloB2", ProfiloB2, 4},
        {"ProfiloTf1", ProfiloTf1, 4}, {"ProfiloTf2", ProfiloTf2, 4}, {"ProfiloH1", ProfiloH1, 4},
        {"ProfiloH2", ProfiloH2, 4}, {"ProfiloR1", ProfiloR1, 4}, {"ProfiloR2", ProfiloR2, 4},
        {"ProfiloTw1", ProfiloTw1, 4}, {"ProfiloTw2", ProfiloTw2, 4}, {"AlzoTrave1", AlzoTrave1, 4},
        {"AlzoTrave2", AlzoTrave2, 4}, {"Malta", Malta, 4}, {"ClsValore1", ClsValore1, 4},
        {"ClsValore2", ClsValore2, 4}, {"ArmValore", ArmValore, 4}, {"Sigma1", Sigma1, 4}, {"Sigma2", Sigma2, 4},
        {"EntrambiLati", EntrambiLati, 1}, {"PresenzaControvento", PresenzaControvento, 4},
        {"Progettato", Progettato, 1}, {"Inviluppo1", Inviluppo1, 20}, {"Inviluppo2", Inviluppo2, 12},
        {"Azione1", Azione1, 12}, {"Azione2", Azione2, 12}, {"AppoggioB", AppoggioB, 4},
        {"AppoggioL", AppoggioL, 4}, {"ModoRipristino", ModoRipristino, 1}, {"NomeProfilo1", NomeProfilo1, 21},
        {"NomeProfilo2", NomeProfilo2, 21}, {"NumBulloni", NumBulloni, 1}, {"Larghezza", Larghezza, 4},
        {"Lunghezza", Lunghezza, 4}, {"Risultato24756", Risultato24756, 4}, {"Risultato24772", Risultato24772, 4},
        {"Prolungamento", Prolungamento, 4}, {"Bulloni", Bulloni, EstremoControvento - Bulloni},
        {"EstremoControvento1", EstremoControvento, 4},
        {"EstremoControvento2", EstremoControvento + PassoEstremoControvento, 4},
        {"EstremoControvento3", EstremoControvento + 2 * PassoEstremoControvento, 4},
        {"EstremoControvento4", EstremoControvento + 3 * PassoEstremoControvento, 4},
        {"FirmaEstremi", FirmaEstremi, 4}, {"EstremiPresenti1", EstremiPresenti1, 1},
        {"EstremiPresenti2", EstremiPresenti2, 1}, {"Massimi1", Massimi1, 20}, {"Minimi1", Minimi1, 20},
        {"Massimi2", Massimi2, 12}, {"Minimi2", Minimi2, 12}, {"ControventoAlzo", ControventoAlzo, 16},
        {"ControventoNmax", ControventoNmax, 16}, {"ControventoNmin", ControventoNmin, 16},
        {"TaglioOpposto", TaglioOpposto, 4}, {"FirmaControventi", FirmaControventi, 4},
        {"ControventoForma", ControventoForma, 4}, {"ControventoFormaProf", ControventoFormaProf, 4},
        {"ControventoSingolo", ControventoSingolo, 4}, {"ControventoB", ControventoB, 16},
        {"ControventoH", ControventoH, 16}, {"ControventoT1", ControventoT1, 16}, {"ControventoT2", ControventoT2, 16},
        {"ControventoSigma", ControventoSigma, 16}, {"ControventoBulloni", ControventoBulloni, 4},
        {"ControventoDiametro", ControventoDiametro, 4}, {"ControventoGola", ControventoGola, 16},
        {"FirmaTirafondi", FirmaTirafondi, 4}, {"TirafondiHef", TirafondiHef, 4},
        {"TirafondiDaVerificare", TirafondiDaVerificare, 1}, {"TirafondiTipo", TirafondiTipo, 1},
        {"TirafondiClasse", TirafondiClasse, 1},
        {"TirafondiTau", TirafondiTau, 4}, {"FirmaFazzoletti", FirmaFazzoletti, 4},
        {"FazzolettoGolaColonna", FazzolettoGolaColonna, 16},
        {"FirmaTaglioControventi", FirmaTaglioControventi, 4}, {"ControventoTaglio", ControventoTaglio, 16},
        {"NumPiastreTesta", NumPiastreTesta, 1}, {"AlzoTesta", AlzoTesta, 4},
        {"SpessorePiastraTesta", SpessorePiastraTesta, 4}, {"LarghezzaUtileTesta", LarghezzaUtileTesta, 4},
        {"ProfonditaUtileTesta", ProfonditaUtileTesta, 4}, {"FirmaTesta", FirmaTesta, 4}, {"TestaNmax", TestaNmax, 4},
        {"TestaNmin", TestaNmin, 4}, {"TestaT1", TestaT1, 4}, {"TestaT2", TestaT2, 4},
        {"ProfonditaFaccia", ProfonditaFaccia, 4}, {"LarghezzaFaccia", LarghezzaFaccia, 4},
        {"FirmaFaccia", FirmaFaccia, 4}, {"FacciaSopra", FacciaSopra, 4}, {"FacciaSotto", FacciaSotto, 4},
        {"FirmaColonnaFlangia", FirmaColonnaFlangia, 4}, {"ColonnaNmin", ColonnaNmin, 8}, {"ColonnaNmax", ColonnaNmax, 8}, {"ColonnaM1", ColonnaM1, 8},
        {"ColonnaM2", ColonnaM2, 8}, {"ColonnaT1", ColonnaT1, 8}, {"AltraTraveMmax", AltraTraveMmax, 4},
        {"AltraTraveMmin", AltraTraveMmin, 4}, {"IrrigidimentiSpessore", IrrigidimentiSpessore, 4},
        {"IrrigidimentiLarghezza", IrrigidimentiLarghezza, 4}, {"IrrigidimentiGola", IrrigidimentiGola, 4},
        {"PiattoAnimaSpessore", PiattoAnimaSpessore, 4}, {"PiattoAnimaLarghezza", PiattoAnimaLarghezza, 4},
        {"PiattoAnimaLunghezza", PiattoAnimaLunghezza, 4}, {"PiattoAnimaGola", PiattoAnimaGola, 4},
        {"LunghezzaInnesto", LunghezzaInnesto, 4}, {"Risultato1004", Risultato1004, 4},
        {"TestaPassante", TestaPassante, 1}, {"TestaSuMuro", TestaSuMuro, 1}, {"TestaM1", TestaM1, 4}, {"TestaM2", TestaM2, 4},
        {"FirmaSedia", FirmaSedia, 4}, {"SediaLato", SediaLato, 4}, {"SediaSpessore", SediaSpessore, 4},
        {"SediaLunghezza", SediaLunghezza, 4}, {"SediaBulloni", SediaBulloni, 4}, {"SediaG", SediaG, 4},
        {"SediaPasso", SediaPasso, 4}, {"FirmaContropiastra", FirmaContropiastra, 4},
        {"ContropiastraLunghezza", ContropiastraLunghezza, 4}, {"ContropiastraLarghezza", ContropiastraLarghezza, 4},
        {"ContropiastraSpessore", ContropiastraSpessore, 4}, {"ContropiastraGola", ContropiastraGola, 4},
        {"FirmaNervatura", FirmaNervatura, 4}, {"NervaturaFaccia", NervaturaFaccia, 1},
        {"NervaturaSotto", NervaturaSotto, 4}, {"NervaturaTaglioOpposto", NervaturaTaglioOpposto, 4},
        {"NervaturaCentro", NervaturaCentro, 4}, {"NervaturaGioco", NervaturaGioco, 4},
        {"NervaturaGioco2", NervaturaGioco2, 4}, {"NervaturaAltezza", NervaturaAltezza, 4},
    };
    return c;
}

// The four flags sit in consecutive bytes, so brace 4 is at PresenzaControvento + 3. The flag is
// independent of the tagged blocks, and reading it says nothing on whether a profile is stored.
bool TDatiUdfTM::ControventoPresente(int k) const
{
    if (k < 1 || k > 4)
        vantor::LanciaRangeError(k, 1, 4);
    return Byte.GetBoolean(PresenzaControvento + static_cast<std::size_t>(k - 1));
}

void TDatiUdfTM::SetControventoPresente(int k, bool v)
{
    if (k < 1 || k > 4)
        vantor::LanciaRangeError(k, 1, 4);
    Byte.SetBoolean(PresenzaControvento + static_cast<std::size_t>(k - 1), v);
}

namespace {
// Turns a brace number from 1 to 4 into a place from 0 to 3. Callers add the place itself to reach
// one-byte values and four times the place to reach floats: brace 3 gives 2, so its ControventoB
// is 8 bytes in. The subtraction relies on the range error not returning.
std::size_t PostoControvento(int k)
{
    if (k < 1 || k > 4)
        vantor::LanciaRangeError(k, 1, 4);
    return static_cast<std::size_t>(k - 1);
}
} // namespace

// The brace number is checked before the tag, so a wrong k is an error even in a record without
// profiles. Without the block the caller gets a default profile, not the bytes that happen to be
// there.
TDatiUdfTM::TProfiloControvento TDatiUdfTM::ControventoProfilo(int k) const
{
    const std::size_t i = PostoControvento(k);
    TProfiloControvento p;
    if (!ConProfiliControventi())
        return p;
    p.Forma = Byte.Get<uint8_t>(ControventoForma + i);
    p.FormaProf = Byte.Get<uint8_t>(ControventoFormaProf + i);
    p.Singolo = Byte.Get<uint8_t>(ControventoSingolo + i) != 0;
    p.B = Byte.Get<float>(ControventoB + 4 * i), p.H = Byte.Get<float>(ControventoH + 4 * i);
    p.T1 = Byte.Get<float>(ControventoT1 + 4 * i), p.T2 = Byte.Get<float>(ControventoT2 + 4 * i);
    p.Sigma = Byte.Get<float>(ControventoSigma + 4 * i);
    return p;
}

void TDatiUdfTM::SetControventoProfilo(int k, const TProfiloControvento& p)
{
    const std::size_t i = PostoControvento(k);
    // The block is started only once, as starting it clears the places of all four braces. Doing
    // it at each call would leave just the last profile set.
    if (!ConProfiliControventi()) {
        AvviaBlocco(Byte, FirmaControventi, FineControventi, VersioneControventi);
    }
    Byte.Set<uint8_t>(ControventoForma + i, p.Forma);
    Byte.Set<uint8_t>(ControventoFormaProf + i, p.FormaProf);
    Byte.Set<uint8_t>(ControventoSingolo + i, p.Singolo ? 1 : 0);
    Byte.Set<float>(ControventoB + 4 * i, p.B), Byte.Set<float>(ControventoH + 4 * i, p.H);
    Byte.Set<float>(ControventoT1 + 4 * i, p.T1), Byte.Set<float>(ControventoT2 + 4 * i, p.T2);
    Byte.Set<float>(ControventoSigma + 4 * i, p.Sigma);
}

TDatiUdfTM::TCollegamentoCtv TDatiUdfTM::ControventoCollegamento(int k) const
{
    const std::size_t i = PostoControvento(k);
    if (!ConProfiliControventi())
        return {};
    return {Byte.Get<uint8_t>(ControventoBulloni + i), Byte.Get<uint8_t>(ControventoDiametro + i),
            Byte.Get<float>(ControventoGola + 4 * i)};
}

// The connection shares the tag of the profiles and does not start the block itself: without that
// tag the values are dropped silently. SetControventoProfilo therefore has to come first, at least
// once for the record.
void TDatiUdfTM::SetControventoCollegamento(int k, const TCollegamentoCtv& c)
{
    const std::size_t i = PostoControvento(k);
    if (!ConProfiliControventi())
        return;
    Byte.Set<uint8_t>(ControventoBulloni + i, c.Bulloni);
    Byte.Set<uint8_t>(ControventoDiametro + i, c.Diametro);
    Byte.Set<float>(ControventoGola + 4 * i, c.Gola);
}

// A record without this block gives 0, the same answer as a stored throat of 0, so the caller
// can't tell the two apart.
double TDatiUdfTM::GolaFazzolettoColonna(int k) const
{
    const std::size_t i = PostoControvento(k);
    return Byte.Get<int32_t>(FirmaFazzoletti) == VersioneFazzoletti ? Byte.Get<float>(FazzolettoGolaColonna + 4 * i)
                                                                    : 0.0;
}

void TDatiUdfTM::SetGolaFazzolettoColonna(int k, float a)
{
    const std::size_t i = PostoControvento(k);
    // Only the first throat starts the block. Later calls find the tag and leave the other braces'
    // values alone.
    if (Byte.Get<int32_t>(FirmaFazzoletti) != VersioneFazzoletti) {
        AvviaBlocco(Byte, FirmaFazzoletti, FineFazzoletti, VersioneFazzoletti);
    }
    Byte.Set<float>(FazzolettoGolaColonna + 4 * i, a);
}

// The output is reset first, so on a missing block the caller holds default values and nothing
// left from an earlier read. The result is true only with the right tag and at least one bolt.
bool TDatiUdfTM::Sedia(TSedia& s) const
{
    s = {};
    if (Byte.Get<int32_t>(FirmaSedia) != VersioneSedia)
        return false;
    s.Lato = Byte.Get<float>(SediaLato), s.Spessore = Byte.Get<float>(SediaSpessore);
    s.Lunghezza = Byte.Get<float>(SediaLunghezza), s.Bulloni = Byte.Get<int32_t>(SediaBulloni);
    s.g = Byte.Get<float>(SediaG), s.Passo = Byte.Get<float>(SediaPasso);
    return s.Bulloni > 0;
}

void TDatiUdfTM::SetSedia(const TSedia& s)
{
    // The block holds a single seat, so it is cleared at each call. With no bolts it stays tagged
    // and zeroed, which Sedia reads as no seat, and setting an empty seat thus removes the former
    // one.
    AvviaBlocco(Byte, FirmaSedia, FineSedia, VersioneSedia);
    if (s.Bulloni <= 0)
        return;
    Byte.Set<float>(SediaLato, s.Lato), Byte.Set<float>(SediaSpessore, s.Spessore);
    Byte.Set<float>(SediaLunghezza, s.Lunghezza), Byte.Set<int32_t>(SediaBulloni, s.Bulloni);
    Byte.Set<float>(SediaG, s.g), Byte.Set<float>(SediaPasso, s.Passo);
}

bool TDatiUdfTM::Contropiastra(TContropiastra& c) const
{
    c = {};
    if (Byte.Get<int32_t>(FirmaContropiastra) != VersioneContropiastra)
        return false;
    c.Lunghezza = Byte.Get<float>(ContropiastraLunghezza), c.Larghezza = Byte.Get<float>(ContropiastraLarghezza);
    c.Spessore = Byte.Get<float>(ContropiastraSpessore), c.Gola = Byte.Get<float>(ContropiastraGola);
    // The length decides whether the plate exists: a tagged block with length 0 is what
    // SetContropiastra leaves for none.
    return c.Lunghezza > 0;
}

void TDatiUdfTM::SetContropiastra(const TContropiastra& c)
{
    AvviaBlocco(Byte, FirmaContropiastra, FineContropiastra, VersioneContropiastra);
    // Written as a negated comparison so that a length that is not a number also counts as no
    // plate.
    if (!(c.Lunghezza > 0))
        return;
    Byte.Set<float>(ContropiastraLunghezza, c.Lunghezza), Byte.Set<float>(ContropiastraLarghezza, c.Larghezza);
    Byte.Set<float>(ContropiastraSpessore, c.Spessore), Byte.Set<float>(ContropiastraGola, c.Gola);
}

// Reads the gusset lengths and the two levels of a flange joint from a block that may carry one of
// three version tags. With another tag the result is false and f holds its defaults.
bool TDatiUdfTM::FazzolettiFlangia(TFazzolettiFlangia& f) const
{
    f = {};
    if (const int32_t v = Byte.Get<int32_t>(FirmaFazzolettiFlangia);
        v != VersioneFazzolettiFlangia && v != VersioneFazzolettiFlangiaEstesa &&
        v != VersioneFazzolettiFlangiaSenzaAnima)
        return false;
    // Only the tag that SetFazzolettiFlangia writes vouches for the solution field. Under the
    // other two accepted tags, or with a value other than FlangiaRasa, the default solution
    // stands.
    if (Byte.Get<int32_t>(FirmaFazzolettiFlangia) == VersioneFazzolettiFlangia &&
        Byte.Get<int32_t>(SoluzioneFlangia) == FlangiaRasa)
        f.Soluzione = FlangiaRasa;
    for (std::size_t k = 0; k < 4; ++k)
        f.Lw[k] = Byte.Get<float>(FazzolettoFlangiaLw + 4 * k), f.Lv[k] = Byte.Get<float>(FazzolettoFlangiaLv + 4 * k);
    for (std::size_t i = 0; i < 2; ++i)
        f.H[i] = Byte.Get<float>(QuotaOrizzontaleFlangia + 4 * i);
    return true;
}

void TDatiUdfTM::SetFazzolettiFlangia(const TFazzolettiFlangia& f)
{
    // The block is rewritten whole and under one tag, so a record read with either of the other
    // two versions moves to this one when it is set again.
    AvviaBlocco(Byte, FirmaFazzolettiFlangia, FineFazzolettiFlangia, VersioneFazzolettiFlangia);
    for (std::size_t k = 0; k < 4; ++k)
        Byte.Set<float>(FazzolettoFlangiaLw + 4 * k, f.Lw[k]), Byte.Set<float>(FazzolettoFlangiaLv + 4 * k, f.Lv[k]);
    for (std::size_t i = 0; i < 2; ++i)
        Byte.Set<float>(QuotaOrizzontaleFlangia + 4 * i, f.H[i]);
    Byte.Set<int32_t>(SoluzioneFlangia, f.Soluzione);
}

// The brace ends are not packed together: they lie PassoEstremoControvento bytes apart, so brace 3
// is two steps past the first. No tag is tested here.
float TDatiUdfTM::EstremoCtv(int k) const
{
    return Byte.Get<float>(EstremoControvento + PassoEstremoControvento * PostoControvento(k));
}

void TDatiUdfTM::SetEstremoCtv(int k, float mm)
{
    Byte.Set<float>(EstremoControvento + PassoEstremoControvento * PostoControvento(k), mm);
}

TDatiUdfTM::TPiastra TDatiUdfTM::Piastra() const
{
    TPiastra p;
    p.Larghezza = Byte.Get<int32_t>(Larghezza);
    p.Lunghezza = Byte.Get<int32_t>(Lunghezza);
    p.Prolungamento = Byte.Get<int32_t>(Prolungamento);
    p.Diametro = Byte.Get<int32_t>(DiametroBullone);
    p.Esterno = Byte.Get<int32_t>(ContornoEsterno);
    p.Allargamento = Byte.Get<int32_t>(Allargamento);
    const int n = Byte.Get<uint8_t>(NumBulloni);
    for (int i = 1; i <= n; ++i) {
        // Bolt numbers start from 1 and each bolt takes 8 bytes, two floats. Bolt 1 is therefore
        // at Bulloni + 8 and bolt 2 at Bulloni + 16, while the first 8 bytes hold no bolt.
        // SetPiastra uses the same offsets.
        const std::size_t o = Bulloni + 8 * static_cast<std::size_t>(i);
        p.Bulloni.push_back({Byte.Get<float>(o), Byte.Get<float>(o + 4)});
    }
    return p;
}

void TDatiUdfTM::SetPiastra(const TPiastra& p)
{
    const auto n = static_cast<long long>(p.Bulloni.size());
    // The count is stored in one byte, so 255 is a limit beside MaxBulloni. Testing before the
    // first write keeps the record unchanged when there are too many bolts.
    if (n > std::min(MaxBulloni, 255))
        vantor::LanciaRangeError(n, 0, std::min(MaxBulloni, 255));
    Byte.Set<int32_t>(Larghezza, p.Larghezza);
    Byte.Set<int32_t>(Lunghezza, p.Lunghezza);
    Byte.Set<int32_t>(Prolungamento, p.Prolungamento);
    Byte.Set<int32_t>(DiametroBullone, p.Diametro);
    Byte.Set<int32_t>(ContornoEsterno, p.Esterno);
    Byte.Set<int32_t>(Allargamento, p.Allargamento);
    Byte.Set<uint8_t>(NumBulloni, static_cast<uint8_t>(n));
    // Bytes of bolts beyond the new count keep their old content. This does no harm as long as
    // readers stop at NumBulloni, as Piastra does.
    for (std::size_t i = 1; i <= p.Bulloni.size(); ++i) {
        Byte.Set<float>(Bulloni + 8 * i, p.Bulloni[i - 1][0]);
        Byte.Set<float>(Bulloni + 8 * i + 4, p.Bulloni[i - 1][1]);
    }
}

namespace {

// Where force i (0 SN, 1 M1, 2 M2, 3 T1, 4 T2) of member k sits in the
// envelope and single-action values; none: npos.
std::size_t PosizioneInviluppo(int k, int i)
{
    // Member 1 has room for all five forces, four bytes each in index order.
    if (k == 1)
        return TDatiUdfTM::Inviluppo1 + 4 * static_cast<std::size_t>(i);
    // Member 2 keeps three forces packed together, so force 3 is at offset 8 and not 12. Forces 2
    // and 4 have no place. The table is read without a test on i, so the indices have to be
    // checked beforehand.
    constexpr std::size_t p[] = {0, 4, std::string::npos, 8, std::string::npos};
    return p[i] == std::string::npos ? p[i] : TDatiUdfTM::Inviluppo2 + p[i];
}

// Unlike the envelope, the single action packs three forces for both members, so forces 2 and 4
// have no place even for member 1.
std::size_t PosizioneAzione(int k, int i)
{
    constexpr std::size_t p[] = {0, 4, std::string::npos, 8, std::string::npos};
    return p[i] == std::string::npos ? p[i] : (k == 1 ? TDatiUdfTM::Azione1 : TDatiUdfTM::Azione2) + p[i];
}

// Where the extremes of force i of member k sit (member 2 keeps SN, M1, T1); none: npos.
std::size_t PosizioneEstremo(int k, int i, bool massimo)
{
    if (k == 1)
        return (massimo ? TDatiUdfTM::Massimi1 : TDatiUdfTM::Minimi1) + 4 * static_cast<std::size_t>(i);
    constexpr std::size_t p[] = {0, 4, std::string::npos, 8, std::string::npos};
    return p[i] == std::string::npos ? p[i] : (massimo ? TDatiUdfTM::Massimi2 : TDatiUdfTM::Minimi2) + p[i];
}

// Guards the position functions above, which take any k other than 1 as member 2 and use i
// directly as an array index.
void ControllaMembroForza(int k, int i)
{
    if (k < 1 || k > 2)
        vantor::LanciaRangeError(k, 1, 2);
    if (i < 0 || i > 4)
        vantor::LanciaRangeError(i, 0, 4);
}

} // namespace

// The larger size of the two extremes, without sign: 20 and -50 give 50.
double TDatiUdfTM::TEstremo::Grandezza() const { return std::max(std::abs(Massimo), std::abs(Minimo)); }

void TDatiUdfTM::AvviaEstremi()
{
    // Returning here keeps the extremes gathered so far. Starting the block again would clear
    // them.
    if (ConEstremi())
        return;
    AvviaBlocco(Byte, FirmaEstremi, FineEstremi, VersioneEstremi);
}

TDatiUdfTM::TControvento TDatiUdfTM::Controvento(int k) const
{
    if (k < 1 || k > 4)
        vantor::LanciaRangeError(k, 1, 4);
    const std::size_t o = 4 * static_cast<std::size_t>(k - 1);
    // The shear has a tag of its own. Where it is missing the result is not a number, so that an
    // unknown shear can't be taken for a shear of 0.
    return {Byte.Get<float>(ControventoAlzo + o), Byte.Get<float>(ControventoNmax + o),
            Byte.Get<float>(ControventoNmin + o),
            ConTaglioControventi() ? static_cast<double>(Byte.Get<float>(ControventoTaglio + o))
                                   : std::numeric_limits<double>::quiet_NaN()};
}

void TDatiUdfTM::SetControvento(int k, const TControvento& c)
{
    if (k < 1 || k > 4)
        vantor::LanciaRangeError(k, 1, 4);
    // This comes before the writes because starting a block clears its whole span, and would erase
    // values set there earlier.
    AvviaEstremi();
    const std::size_t o = 4 * static_cast<std::size_t>(k - 1);
    Byte.Set<float>(ControventoAlzo + o, static_cast<float>(c.Alzo));
    Byte.Set<float>(ControventoNmax + o, static_cast<float>(c.Nmax));
    Byte.Set<float>(ControventoNmin + o, static_cast<float>(c.Nmin));
    // The shear starts its block in a record begun without it: the other
    // places are set with their own forces.
    if (!ConTaglioControventi()) {
        for (std::size_t i = FirmaTaglioControventi; i < FineTaglioControventi; ++i)
            Byte.Set<uint8_t>(i, 0);
        Byte.Set<int32_t>(FirmaTaglioControventi, VersioneTaglioControventi);
    }
    // The shear is kept by size only, and a value that is not finite is stored as 0. The
    // not-a-number that Controvento gives for an unknown shear thus becomes a plain 0 once it is
    // set back.
    Byte.Set<float>(ControventoTaglio + o, static_cast<float>(std::isfinite(c.V) ? std::abs(c.V) : 0.0));
}

// Widens the kept extremes of member k with one more set of forces, in the order 0 to 4 used by
// the position functions. Forces 2 and 4 of member 2 are ignored, as they have no place.
void TDatiUdfTM::AggiungiEstremi(int k, const std::array<float, 5>& G)
{
    ControllaMembroForza(k, 0);
    // A record begun before its extremes were kept: they start now.
    AvviaEstremi();
    const std::size_t presenti = k == 1 ? EstremiPresenti1 : EstremiPresenti2;
    // The first set gives both extremes. Starting from the zeros of a new block would be wrong for
    // forces of one sign: -50 and then -20 must give a maximum of -20, not 0. Each member has its
    // own flag.
    const bool primo = Byte.Get<uint8_t>(presenti) == 0;
    Byte.Set<uint8_t>(presenti, 1);
    for (int i = 0; i < 5; ++i) {
        const std::size_t M = PosizioneEstremo(k, i, true), m = PosizioneEstremo(k, i, false);
        if (M == std::string::npos)
            continue;
        const float v = G[static_cast<std::size_t>(i)];
        Byte.Set<float>(M, primo ? v : std::max(Byte.Get<float>(M), v));
        Byte.Set<float>(m, primo ? v : std::min(Byte.Get<float>(m), v));
    }
}

// Joins up to three sources: the kept extremes, the envelope value and, for the cases that use it,
// the single action. A force without a place counts as 0 in each of them.
TDatiUdfTM::TEstremo TDatiUdfTM::Estremo(int k, int i) const
{
    ControllaMembroForza(k, i);
    const std::size_t pi = PosizioneInviluppo(k, i);
    const std::size_t pa = CasoAzioneSingola(Caso()) ? PosizioneAzione(k, i) : std::string::npos;
    const double inviluppo = pi == std::string::npos ? 0.0 : Byte.Get<float>(pi);
    // The action is stored as a 32-bit integer while the envelope is a float. Reading either with
    // the other's type would give a meaningless number.
    const double azione = pa == std::string::npos ? 0.0 : static_cast<double>(Byte.Get<int32_t>(pa));
    TEstremo e;
    // With no extremes the sign range is unknown, so the largest size is taken both ways: an
    // envelope of -30 and an action of 40 give 40 and -40.
    if (!ConEstremi()) {
        const double v = std::max(std::abs(inviluppo), std::abs(azione));
        e.Massimo = v, e.Minimo = -v;
        return e;
    }
    const std::size_t M = PosizioneEstremo(k, i, true);
    // The block may exist with no set of forces added for this member, for instance when only
    // SetControvento started it. Its zeros are then not real extremes, and the envelope value
    // stands for both.
    if (M != std::string::npos && Byte.Get<uint8_t>(k == 1 ? EstremiPresenti1 : EstremiPresenti2) != 0)
        e.Massimo = Byte.Get<float>(M), e.Minimo = Byte.Get<float>(PosizioneEstremo(k, i, false));
    else
        e.Massimo = e.Minimo = inviluppo;
    // The range can only grow here: kept extremes 20 and -50 with an envelope of -60 become 20 and
    // -60.
    e.Massimo = std::max(e.Massimo, inviluppo), e.Minimo = std::min(e.Minimo, inviluppo);
    if (pa != std::string::npos)
        e.Massimo = std::max(e.Massimo, azione), e.Minimo = std::min(e.Minimo, azione);
    return e;
}

void TUdf_Dati_DatiUnioniUdf::Scrivi(vantor::TFlusso& s) const
{
    s.ScriviBoolean(Pres);
    Dati.Byte.Scrivi(s);
}

void TUdf_Dati_DatiUnioniUdf::Leggi(vantor::TFlusso& s)
{
    Pres = s.LeggiBoolean();
    Dati.Byte.Leggi(s);
}

void TUdf_Dati_UdFCEout::Scrivi(vantor::TFlusso& s) const
{
    s.ScriviByte(NumBull);
    // The whole bolt array is written whatever NumBull says, which keeps the record's length
    // fixed. The reader relies on this.
    for (const auto& b : Bull) {
        s.ScriviInteger(b[0]);
        s.ScriviInteger(b[1]);
    }
}

void TUdf_Dati_UdFCEout::Leggi(vantor::TFlusso& s)
{
    const uint8_t n = s.LeggiByte();
    // The count is tested before it is stored, so a damaged file can't leave NumBull larger than
    // the array it counts.
    if (n > MaxBulloni)
        throw vantor::EFileDanneggiato("Unione saldata o bullonata con " + std::to_string(n) +
                                       " bulloni (al massimo " + std::to_string(MaxBulloni) + ")");
    NumBull = n;
    for (auto& b : Bull) {
        b[0] = s.LeggiInteger();
        b[1] = s.LeggiInteger();
    }
}

void TUdf_Dati_DatiUnioniUce::Scrivi(vantor::TFlusso& s) const
{
    // Data that is too long is refused before anything is written. Otherwise the number of zeros
    // below, an unsigned difference, would wrap round to a huge value.
    if (Dati.size() > DimensioneDati)
        vantor::LanciaRangeError(static_cast<long long>(Dati.size()), 0, static_cast<long long>(DimensioneDati));
    s.ScriviBoolean(Pres);
    s.ScriviBytes(Dati.data(), Dati.size());
    s.ScriviZeri(DimensioneDati - Dati.size());
    DatiOut.Scrivi(s);
}

void TUdf_Dati_DatiUnioniUce::Leggi(vantor::TFlusso& s)
{
    Pres = s.LeggiBoolean();
    // The block is read at its full size, so data written shorter comes back with its zero padding
    // and a size of DimensioneDati.
    Dati.assign(DimensioneDati, 0);
    s.LeggiBytes(Dati.data(), Dati.size());
    DatiOut.Leggi(s);
}

TUdf_Dati::TUdf_Dati(std::filesystem::path pathExe, std::filesystem::path nomeFileTmp,
                     nubrel::TInputMovra* inputMovra, corlin::TDatiCalcoloSEF* datiCalcolo,
                     corlin::TPreparaDatiInviluppo* datiInviluppo)
    : PathExe(std::move(pathExe)), NomeFileTmp(std::move(nomeFileTmp)), InputMovra(inputMovra),
      DatiCalcolo(datiCalcolo), DatiInviluppo(datiInviluppo)
{
}

// Only the object's own vectors are emptied. The three objects received by pointer are not
// released here and belong to the caller.
TUdf_Dati::~TUdf_Dati() { AzzeraVettori(); }

// Number 0 is refused although the vector has an element there, which serves only to let numbers
// from 1 index directly. The reference is valid until the vector changes, for instance through
// AggiungiNodo.
TUdf_Dati_Nodo& TUdf_Dati::Nodo(long long i)
{
    if (i < 1 || i > NumNodi)
        vantor::LanciaRangeError(i, 1, NumNodi);
    return Nodi[static_cast<std::size_t>(i)];
}

const TUdf_Dati_Nodo& TUdf_Dati::Nodo(long long i) const { return const_cast<TUdf_Dati*>(this)->Nodo(i); }

TUdf_Dati_Asta& TUdf_Dati::Asta(long long i)
{
    if (i < 1 || i > NumAste)
        vantor::LanciaRangeError(i, 1, NumAste);
    return Aste[static_cast<std::size_t>(i)];
}

const TUdf_Dati_Asta& TUdf_Dati::Asta(long long i) const { return const_cast<TUdf_Dati*>(this)->Asta(i); }

const TUdf_Dati_DimenTipo& TUdf_Dati::Tipo(long long i) const
{
    // Types have no separate counter, so the upper limit comes from the vector, whose element 0 is
    // not a type. With that element alone, no number is accepted.
    if (i < 1 || i >= static_cast<long long>(Tipi.size()))
        vantor::LanciaRangeError(i, 1, static_cast<long long>(Tipi.size()) - 1);
    return Tipi[static_cast<std::size_t>(i)];
}

TUdf_Dati_DatiUnioni& TUdf_Dati::Unione(long long i) { return vantor::At(Unioni, i); }

const TUdf_Dati_DatiUnioni& TUdf_Dati::Unione(long long i) const { return vantor::At(Unioni, i); }

int32_t TUdf_Dati::AggiungiNodo(const TUdf_Dati_Nodo& n)
{
    // Creates the unused element 0 if the vector is empty and drops anything beyond the count, so
    // that the new node lands on its own number. The first node added finds size 1, goes to index
    // 1 and gets number 1.
    Nodi.resize(static_cast<std::size_t>(NumNodi) + 1);
    Nodi.push_back(n);
    return ++NumNodi;
}

int32_t TUdf_Dati::AggiungiAsta(const TUdf_Dati_Asta& a)
{
    Aste.resize(static_cast<std::size_t>(NumAste) + 1);
    Aste.push_back(a);
    // This vector runs parallel to Aste, with one entry per member number. Resizing both before
    // adding keeps them in step, as ImportaConcioEstremiAsta looks up both with the same number.
    EstremiModello.resize(static_cast<std::size_t>(NumAste) + 1);
    EstremiModello.push_back({a.ConIn, a.ConFi, 0, 0, 0});
    return ++NumAste;
}

namespace {

// The first free entry of a registry array, else a new one at its end.
template <class V>
int32_t PrimoLibero(V& v)
{
    // A reused entry is neither cleared nor marked as taken. The caller has to fill it and set
    // Pres, or a further request would return the same index.
    for (std::size_t i = 0; i < v.size(); ++i)
        if (!v[i].Pres)
            return static_cast<int32_t>(i);
    v.emplace_back();
    return static_cast<int32_t>(v.size() - 1);
}

} // namespace

int32_t TUdf_Dati::AggiungiUnione() { return PrimoLibero(Unioni); }
int32_t TUdf_Dati::AggiungiUnioneUDF() { return PrimoLibero(UnioniUdf); }
int32_t TUdf_Dati::AggiungiUnioneUce() { return PrimoLibero(UnioniUce); }
int32_t TUdf_Dati::AggiungiUnioneUfl() { return PrimoLibero(UnioniUfl); }

// Undoes a joint: frees its registry entry, restores the members it lists at this node and sets
// the caller's index to -1. A negative index is ignored, so a second call on the same slot does
// nothing. The entry stays in the vector, and the indices of other joints remain valid.
void TUdf_Dati::CancellaUnione(int32_t Nodo, int16_t& IndUnione)
{
    if (IndUnione < 0)
        return;
    auto& u = Unione(IndUnione);
    // Cleared before the column's end piece is worked out below, because CalcolaConcioPilastro
    // counts only joints still present and must not count this one.
    u.Pres = false;
    const auto membri = [&](auto& lista) {
        for (const auto& a : lista)
            CancellaDeformazioneAste(a.Num, Nodo);
    };
    membri(u.Pilastri);
    membri(u.Travi);
    membri(u.Ctv);
    CalcolaConcioPilastro(Nodo);
    u.EnumUnione = UNI_none;
    u.NumGruppo = -1;
    IndUnione = -1;
}

void TUdf_Dati::CancellaUnioneNodo(int32_t NumNodo, bool CancellaAncheUnione0)
{
    auto& n = this->Nodo(NumNodo);
    for (int i = CancellaAncheUnione0 ? 0 : 1; i < NumSlotNodo; ++i) {
        CancellaUnione(NumNodo, n.VetUnioni[i].Ind);
        // The type is reset after CancellaUnione and not before. While the joint is being removed,
        // CalcolaConcioPilastro still reads the slot's type to know that the node has a joint on a
        // column whose end must be restored.
        n.VetUnioni[i].Tipo = UNI_none;
    }
    n.FondiAstaPri1 = n.FondiAstaPri2 = 0;
    CalcolaConcioPilastro(NumNodo);
}

// Only forgets the links held by the node. Registry entries stay marked as present and member ends
// stay deformed, unlike in CancellaUnioneNodo.
void TUdf_Dati::AzzeraUnioneNodo(int32_t NumNodo)
{
    auto& n = this->Nodo(NumNodo);
    n.VetUnioni.fill({});
    n.FondiAstaPri1 = n.FondiAstaPri2 = 0;
}

void TUdf_Dati::AzzeraUnioneAsta(int32_t Numasta)
{
    auto& a = Asta(Numasta);
    ImportaConcioEstremiAsta(Numasta, a.Noi);
    ImportaConcioEstremiAsta(Numasta, a.Nof);
    // The end pieces are missing from this list on purpose of order: they were restored just
    // above, and zeroing them here would undo that.
    for (float* v : {&a.TagliaInV, &a.TagliaFiV, &a.TagliaInO, &a.TagliaFiO, &a.NiSagSb, &a.NiSagSh, &a.NiSagIb,
                     &a.NiSagIh, &a.NfSagSb, &a.NfSagSh, &a.NfSagIb, &a.NfSagIh, &a.NdI_BRastre, &a.LRastrem_Sup_I,
                     &a.LRastrem_Inf_I, &a.NdF_BRastre, &a.LRastrem_Sup_F, &a.LRastrem_Inf_F})
        *v = 0;
}

void TUdf_Dati::AzzeraVettoriUnioni()
{
    Unioni.clear();
    UnioniUdf.clear();
    UnioniUce.clear();
    UnioniUfl.clear();
    VetIndNo.clear();
    VetIndTr.clear();
    VetIndUdf.clear();
}

void TUdf_Dati::AzzeraVettori()
{
    NumNodi = 0;
    // One default element remains at index 0 in each of these vectors, so that the numbers from 1
    // can be used directly as indices.
    Nodi.assign(1, {});
    NumAste = 0;
    Aste.assign(1, {});
    EstremiModello.assign(1, {});
    Tipi.assign(1, {});
    TipiPlinti.assign(1, {});
    AzzeraVettoriUnioni();
}

// Returns the slot's position in the node, not the index of the joint in the registry, and -1 if
// no slot is in use.
int32_t TUdf_Dati::PrimaUnione(int32_t Nodo) const
{
    const auto& n = this->Nodo(Nodo);
    for (int i = 0; i < NumSlotNodo; ++i)
        if (n.VetUnioni[i].Ind >= 0)
            return i;
    return -1;
}

bool TUdf_Dati::SeNodoConUnione(int32_t Nodo) const { return PrimaUnione(Nodo) >= 0; }

bool TUdf_Dati::ConfrontaUnione(TEnumUnioni UnioneCaso, const std::vector<TEnumUnioni>& Caso)
{
    return std::find(Caso.begin(), Caso.end(), UnioneCaso) != Caso.end();
}

// Pads on the left so that numbers sort correctly as text: 7 with '0' and 3 gives "007", which
// comes before "012". A number already longer than NumCaratteri is not cut.
std::string TUdf_Dati::TrasformaNumeroInStringPerSort(int32_t Numero, char Carattere, uint8_t NumCaratteri)
{
    std::string s = std::to_string(Numero);
    if (s.size() < NumCaratteri)
        s.insert(0, NumCaratteri - s.size(), Carattere);
    return s;
}

// Puts the end pieces back to what the model asks, by one of three rules: columns, steel beams,
// other beams. In the first two NodoEstr picks the end by its node, and 0 means both ends.
void TUdf_Dati::ImportaConcioEstremiAsta(int32_t NumAsta, int32_t NodoEstr)
{
    auto& a = Asta(NumAsta);
    const auto& m = vantor::At(EstremiModello, NumAsta);
    const auto& t = Tipo(a.Tip);
    if (!a.ElemTrave) {
        // A column keeps no end piece, unless it is an isolator: its start
        // takes the height between its nodes less the isolator's. Only the
        // end asked is restored: the joint at a column's head must leave the
        // base plate's end piece at its foot.
        if (NodoEstr == 0 || NodoEstr == a.Noi)
            a.ConIn = t.Nome != "Isolatore" ? 0 : std::abs(Nodo(a.Noi).z - Nodo(a.Nof).z) - m.AltezzaIsolatore;
        if (NodoEstr == 0 || NodoEstr == a.Nof)
            a.ConFi = 0;
        return;
    }
    if (t.Mater == 2) {
        // A steel beam keeps the model's rigid end only at an imported node
        // and only where the model's end code asks for it; a purlin none.
        const auto concio = [&](float l, uint8_t codice, int32_t nodo) {
            return (codice == 2 || codice == 5) && Nodo(nodo).AstaAppartenenza == 0 ? l : 0.0f;
        };
        if (NodoEstr == 0 || NodoEstr == a.Noi)
            a.ConIn = concio(m.Ls, m.CodiceIn, a.Noi);
        if (NodoEstr == 0 || NodoEstr == a.Nof)
            a.ConFi = concio(m.Le, m.CodiceFi, a.Nof);
        if (a.TipoElemMetallico == 1)
            a.ConIn = a.ConFi = 0;
        return;
    }
    // Shape 'F' takes the model's lengths with the opposite sign, so 30 becomes -30.
    const float segno = t.Forma == 'F' ? -1.0f : 1.0f;
    // Code 4 leaves the end piece at the value it has now.
    if (m.CodiceIn != 4)
        a.ConIn = segno * m.Ls;
    if (m.CodiceFi != 4)
        a.ConFi = segno * m.Le;
}

// Calls f for the end of the member that lies at the node, with true for its start. A member that
// does not touch the node, or a number out of range, is skipped without an error, so lists with
// empty places can be passed straight in.
template <class F>
void TUdf_Dati::PerEstremo(int32_t NumAsta, int32_t NumNodo, F f)
{
    if (NumAsta <= 0 || NumAsta > NumAste)
        return;
    auto& a = Aste[static_cast<std::size_t>(NumAsta)];
    if (a.Noi == NumNodo)
        f(a, true);
    if (a.Nof == NumNodo)
        f(a, false);
}

void TUdf_Dati::AssegnaConcio(int32_t NumAsta, int32_t NumNodo, float Concio)
{
    PerEstremo(NumAsta, NumNodo, [&](TUdf_Dati_Asta& a, bool inizio) { (inizio ? a.ConIn : a.ConFi) = Concio; });
}

void TUdf_Dati::ModificaConcio(int32_t NumAsta, int32_t NumNodo, float Concio)
{
    PerEstremo(NumAsta, NumNodo, [&](TUdf_Dati_Asta& a, bool inizio) {
        float& c = inizio ? a.ConIn : a.ConFi;
        // The larger size wins and keeps its sign: with -30 in place, 20 changes nothing while 40
        // replaces it. On equal sizes the new value wins, so -20 replaces 20.
        c = MaxAbsSgn(Concio, c);
    });
}

void TUdf_Dati::CancellaConcio(int32_t NumAsta, int32_t NumNodo, bool ForzaIlConcioAZero)
{
    if (ForzaIlConcioAZero) {
        AssegnaConcio(NumAsta, NumNodo, 0);
        return;
    }
    // Going through PerEstremo filters out members that are not at this node, for which the import
    // would otherwise run or raise a range error.
    PerEstremo(NumAsta, NumNodo, [&](TUdf_Dati_Asta&, bool) { ImportaConcioEstremiAsta(NumAsta, NumNodo); });
}

void TUdf_Dati::AssegnaTaglioV(int32_t NumAsta, int32_t NumNodo, float Taglio, bool FlagCambiaSegno)
{
    PerEstremo(NumAsta, NumNodo, [&](TUdf_Dati_Asta& a, bool inizio) {
        // With the flag set, a cut of 5 is stored as 5 at the member's start and as -5 at its end,
        // as the two ends face opposite ways.
        const float v = FlagCambiaSegno && a.Nof == NumNodo ? -Taglio : Taglio;
        (inizio ? a.TagliaInV : a.TagliaFiV) = v;
    });
}

void TUdf_Dati::AssegnaTaglioO(int32_t NumAsta, int32_t NumNodo, float Taglio, bool FlagCambiaSegno)
{
    PerEstremo(NumAsta, NumNodo, [&](TUdf_Dati_Asta& a, bool inizio) {
        const float v = FlagCambiaSegno && a.Nof == NumNodo ? -Taglio : Taglio;
        (inizio ? a.TagliaInO : a.TagliaFiO) = v;
    });
}

void TUdf_Dati::AssegnaSagomazione(int32_t NumAsta, int32_t NumNodo, float SagSb, float SagSh, float SagIb,
                                   float SagIh)
{
    // Notch sizes are stored at a tenth of the value passed: 120 is kept as 12. The taper below
    // follows the same scale, while the cuts and end pieces are stored as given.
    PerEstremo(NumAsta, NumNodo, [&](TUdf_Dati_Asta& a, bool inizio) {
        if (inizio) {
            a.NiSagSb = SagSb / 10, a.NiSagSh = SagSh / 10, a.NiSagIb = SagIb / 10, a.NiSagIh = SagIh / 10;
        } else {
            a.NfSagSb = SagSb / 10, a.NfSagSh = SagSh / 10, a.NfSagIb = SagIb / 10, a.NfSagIh = SagIh / 10;
        }
    });
}

void TUdf_Dati::AssegnaRastremazione(int32_t NumAsta, int32_t NumNodo, float BRastre, float LRastrem_Sup,
                                     float LRastrem_Inf)
{
    PerEstremo(NumAsta, NumNodo, [&](TUdf_Dati_Asta& a, bool inizio) {
        if (inizio) {
            a.NdI_BRastre = BRastre / 10, a.LRastrem_Sup_I = LRastrem_Sup / 10, a.LRastrem_Inf_I = LRastrem_Inf / 10;
        } else {
            a.NdF_BRastre = BRastre / 10, a.LRastrem_Sup_F = LRastrem_Sup / 10, a.LRastrem_Inf_F = LRastrem_Inf / 10;
        }
    });
}

// Takes away what a joint did to one end of a member: the end piece goes back to the model's
// value, while notches, taper and cuts become 0. The other end is a matter for its own node.
void TUdf_Dati::CancellaDeformazioneAste(int32_t NumAsta, int32_t NumNodo)
{
    if (NumAsta <= 0)
        return;
    CancellaConcio(NumAsta, NumNodo, false);
    AssegnaSagomazione(NumAsta, NumNodo, 0, 0, 0, 0);
    AssegnaRastremazione(NumAsta, NumNodo, 0, 0, 0);
    AssegnaTaglioV(NumAsta, NumNodo, 0, true);
    AssegnaTaglioO(NumAsta, NumNodo, 0, true);
}

// Sets the end piece of the column at a node from the joints that sit on it. It starts again from
// the model's value each time, so it can be repeated after any change without adding up.
void TUdf_Dati::CalcolaConcioPilastro(int32_t Nodo)
{
    const auto& n = this->Nodo(Nodo);
    bool suColonna = false;
    for (const auto& s : n.VetUnioni)
        suColonna = suColonna || DefUnione(s.Tipo).SuColonna;
    if (!suColonna)
        return;
    int32_t colonna = 0, quante = 0;
    for (int32_t i = 1; i <= NumAste; ++i) {
        const auto& a = Aste[static_cast<std::size_t>(i)];
        // Members flagged as AstaSost are left out, so they neither become the column nor spoil
        // the count.
        if (!a.AstaSost && !a.ElemTrave && (a.Noi == Nodo || a.Nof == Nodo)) {
            colonna = i;
            ++quante;
        }
    }
    // The result is applied only when exactly one column meets the node. With none or several, the
    // end pieces stay as they are.
    if (quante != 1)
        return;
    // The restore must come first: ModificaConcio keeps the larger size, so an old, longer end
    // piece would otherwise never shrink after a joint is removed.
    CancellaConcio(colonna, Nodo, false);
    float d = 0;
    for (const auto& s : n.VetUnioni)
        if (DefUnione(s.Tipo).SuColonna && s.Ind >= 0 && Unione(s.Ind).Pres)
            d = std::max(d, Unione(s.Ind).FlaHsupD);
    // The largest height among the joints counts, with a negative sign: heights of 12 and 20 give
    // -20.
    ModificaConcio(colonna, Nodo, -d);
}

void TUdf_Dati::CalcolaConciAsteNodo(int32_t NumTrave, float DistNodo, float Hs, float Angolo, float& ConcioPilastro,
                                     float& ConcioTrave) const
{
    const auto& t = Asta(NumTrave);
    const double a = Angolo * 3.14159265358979323846 / 180.0;
    // Angolo is in degrees, and the factor 10 brings DistNodo and the offsets to the scale of Hs.
    // At angle 0, with DistNodo 5, offsets adding up to 2 and Hs 100, the column gets 0 - 20 + 100
    // = 80 and the beam 50. The division by the cosine requires an angle well away from 90.
    ConcioPilastro = static_cast<float>(std::tan(a) * DistNodo * 10 - (t.SpoZ + t.NiPosZ) / std::cos(a) * 10 + Hs);
    ConcioTrave = static_cast<float>(DistNodo / std::cos(a) * 10);
}

float TUdf_Dati::SfasamentoEstremoAsta(int32_t NumAsta, int32_t NumNodo) const
{
    // A number above the last member gives 0, while one below 1 is still a range error raised by
    // Asta. A node that is not the member's start is taken as its end, without a check.
    if (NumAsta > NumAste)
        return 0;
    const auto& a = Asta(NumAsta);
    return a.Noi == NumNodo ? a.NiPosZ : a.NfPosZ;
}

} // namespace udf
