#include "platform/corlin/Sef_immagini.h"

#include <cstring>

namespace corlin {

namespace {

template <class V>
int32_t Conta(const V& v)
{
    return static_cast<int32_t>(v.size());
}

template <std::size_t N, class T, std::size_t M>
void Array(vantor::TImmagineByte<N>& im, std::size_t off, const std::array<T, M>& a)
{
    for (std::size_t i = 0; i < M; ++i)
        im.template Set<T>(off + i * sizeof(T), a[i]);
}

template <std::size_t N>
void Blocco(vantor::TImmagineByte<N>& im, std::size_t off, const TBloccoCoeffPiano& b)
{
    for (std::size_t i = 0; i < std::min(b.size(), DimBloccoCoeffPiano); ++i)
        im.template Set<float>(off + 4 * i, b[i]);
}

} // namespace

vantor::TImmagineByte<OffNodo::Dimensione> ImmagineNodo(const TSefNodo& n)
{
    using namespace OffNodo;
    vantor::TImmagineByte<Dimensione> im;
    im.Set<double>(X, n.X);
    im.Set<double>(Y, n.Y);
    im.Set<double>(Z, n.Z);
    im.Set<int32_t>(Piano, n.Piano);
    im.Set<int32_t>(Riservato28, n.Riservato28);
    im.Set<int32_t>(PianoReale, n.PianoReale);
    im.Set<int32_t>(NodoModello, n.NodoModello);
    Array(im, Vincoli, n.Vincoli);
    Array(im, Molle, n.Molle);
    im.Set<int32_t>(Forze, Conta(n.Forze));
    im.Set<int32_t>(Momenti, Conta(n.Momenti));
    Array(im, Masse, n.Masse);
    im.Set<int32_t>(Spostamenti, Conta(n.Spostamenti));
    im.Set<int32_t>(Master, n.Master);
    im.Set<int32_t>(PilastroSotto, n.PilastroSotto);
    im.SetBoolean(Fondazione, n.Fondazione);
    im.Set<uint8_t>(Plinto, n.Plinto);
    Blocco(im, BloccoCoeff, n.BloccoCoeff);
    return im;
}

vantor::TImmagineByte<OffSezione::Dimensione> ImmagineSezione(const TSefSezione& s)
{
    using namespace OffSezione;
    vantor::TImmagineByte<Dimensione> im;
    im.Set<double>(E, s.E);
    im.Set<double>(G, s.G);
    im.Set<double>(Peso, s.Peso);
    Array(im, Geo, s.Geo);
    Array(im, Isolatore, s.Isolatore);
    im.Set<uint8_t>(CodiceFondazione, s.CodiceFondazione);
    im.Set<int32_t>(NumeroTipo, s.NumeroTipo);
    return im;
}

vantor::TImmagineByte<OffAsta::Dimensione> ImmagineAsta(const TSefAsta& a)
{
    using namespace OffAsta;
    vantor::TImmagineByte<Dimensione> im;
    im.Set<int32_t>(Tipo, a.Tipo);
    im.Set<int32_t>(NodoI, a.NodoI);
    im.Set<int32_t>(NodoJ, a.NodoJ);
    im.Set<int32_t>(Terreno, a.Terreno);
    im.Set<int32_t>(Sezione, a.Sezione);
    im.Set<uint8_t>(Origine, a.Origine);
    im.SetBoolean(Pilastro, a.Pilastro);
    im.Set<int32_t>(AstaModello, a.AstaModello);
    im.Set<uint8_t>(Suddivisioni, a.Suddivisioni);
    im.SetBoolean(Fondazione, a.Fondazione);
    im.Set<double>(J1, a.J1);
    im.Set<double>(J2, a.J2);
    im.Set<int32_t>(CarichiGlobali, Conta(a.CarichiGlobali));
    im.Set<int32_t>(CarichiLocali, Conta(a.CarichiLocali));
    for (std::size_t k = 0; k < 4; ++k)
        im.Set<int32_t>(CarichiEstremi + 4 * k, Conta(a.CarichiEstremi[k]));
    Array(im, DatiGravita, a.DatiGravita);
    Array(im, VincInt, a.VincInt.V);
    im.SetBoolean(VincIntFattori, a.VincIntFattori);
    im.Set<double>(Angolo, a.Angolo);
    im.Set<double>(Angolo2, a.Angolo2);
    Array(im, ValoriSezione, a.ValoriSezione);
    Array(im, Attributi, a.Attributi);
    im.Set<double>(MassaLin, a.MassaLin);
    im.Set<int32_t>(RigFes, Conta(a.RigFes));
    im.SetBoolean(Truss, a.Truss);
    Blocco(im, BloccoCoeff, a.BloccoCoeff);
    im.Set<int32_t>(ValoriUtente, Conta(a.ValoriUtente));
    im.Set<double>(ZonaRigidaIni, a.ZonaRigidaIni);
    im.Set<double>(ZonaRigidaFin, a.ZonaRigidaFin);
    return im;
}

vantor::TImmagineByte<64> ImmagineCarico(const TSefCarico& c)
{
    vantor::TImmagineByte<64> im;
    std::memcpy(im.data(), &c, sizeof c);
    return im;
}

} // namespace corlin
