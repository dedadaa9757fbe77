#include "checks/floors/Nxinspector_utility.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>

#include "platform/vantor/Errori.h"

namespace checkdata {
namespace Nxinspector_utility {

namespace {

std::string TestoCoefInspector(const char* fmt, double v)
{
    char b[64];
    std::snprintf(b, sizeof b, fmt, v);
    return b;
}

// Decimals a "%w.df" format shows.
int Decimali(const std::string& formato)
{
    const auto p = formato.find('.');
    if (p == std::string::npos)
        return 6;
    int d = 0;
    for (std::size_t i = p + 1; i < formato.size() && std::isdigit(static_cast<unsigned char>(formato[i])); ++i)
        d = d * 10 + (formato[i] - '0');
    return std::min(d, 9);
}

} // namespace

TNxPropertyItem* TNxPropertyItem::Figlio(const std::string& caption) const
{
    for (const auto& f : Figli)
        if (f->Caption == caption)
            return f.get();
    return nullptr;
}

TNxPropertyItem* AggiungiVoce(TNextInspector& ins, TNxPropertyItem* padre, const std::string& caption,
                              const std::string& valore, int esito)
{
    auto& p = padre != nullptr ? *padre : ins.Radice;
    auto v = std::make_unique<TNxPropertyItem>();
    v->Caption = caption;
    v->Valore = valore;
    v->Esito = esito;
    p.Figli.push_back(std::move(v));
    return p.Figli.back().get();
}

bool EsitoCoefSic(const std::string& formato, const std::string& relazione, double limite, double coef)
{
    const double k = std::pow(10.0, Decimali(formato));
    const double c = std::round(coef * k) / k;
    if (relazione == ">")
        return c > limite;
    if (relazione == ">=")
        return c >= limite;
    throw vantor::ESituazioneNonPrevista("relazione \"" + relazione + "\"");
}

TNxPropertyItem* AggiungiVoceCoefSic(TNextInspector& ins, TNxPropertyItem* padre, const std::string& caption,
                                     double coef, const std::string& relazione, const std::string& formato)
{
    auto* v = AggiungiVoce(ins, padre, caption, TestoCoefInspector(formato.c_str(), coef),
                           EsitoCoefSic(formato, relazione, 1, coef) ? 0 : 1);
    v->ConCoef = true;
    v->Coef = coef;
    v->Relazione = relazione;
    v->Formato = formato;
    return v;
}

void CercaCoefMinNeiFigli(TNxPropertyItem& g)
{
    const TNxPropertyItem* min = nullptr;
    for (const auto& f : g.Figli) {
        const TNxPropertyItem* c = f.get();
        if (!c->ConCoef)
            continue;
        if (min == nullptr || c->Coef < min->Coef)
            min = c;
    }
    if (min == nullptr)
        return;
    g.ConCoef = true;
    g.Coef = min->Coef;
    g.Relazione = min->Relazione;
    g.Formato = min->Formato;
    g.Valore = min->Valore;
}

void CercaImageIndexNeiFigli(TNxPropertyItem& g)
{
    for (const auto& f : g.Figli) {
        CercaImageIndexNeiFigli(*f);
        if (f->Esito == 1)
            g.Esito = 1;
        else if (f->Esito == 0 && g.Esito != 1)
            g.Esito = 0;
    }
}

} // namespace Nxinspector_utility
} // namespace checkdata
