#include "platform/vantor/Progresso.h"

namespace vantor {

namespace {
std::unique_ptr<Progresso>& corrente()
{
    static std::unique_ptr<Progresso> p = std::make_unique<TProgressoRegistrato>();
    return p;
}
std::function<void()>& pompa()
{
    static std::function<void()> f;
    return f;
}
} // namespace

Progresso& progresso()
{
    return *corrente();
}

std::unique_ptr<Progresso> InstallaProgresso(std::unique_ptr<Progresso> p)
{
    auto vecchio = std::move(corrente());
    corrente() = p ? std::move(p) : std::make_unique<TProgressoRegistrato>();
    return vecchio;
}

void TProgressoRegistrato::Show()
{
    visibile_ = true;
    registro.push_back("Show");
}

void TProgressoRegistrato::Close()
{
    visibile_ = false;
    registro.push_back("Close");
}

void TProgressoRegistrato::SetText(const std::string& testo)
{
    testo_ = testo;
    registro.push_back("Text:" + testo);
}

void TProgressoRegistrato::SetMaximum(int massimo)
{
    massimo_ = massimo;
    registro.push_back("Max:" + std::to_string(massimo));
}

void TProgressoRegistrato::SetValue(int valore)
{
    valore_ = valore;
    registro.push_back("Value:" + std::to_string(valore));
}

void TProgressoRegistrato::ConsentiInterruzione(bool si)
{
    interrompibile_ = si;
    registro.push_back(si ? "Interruzione:1" : "Interruzione:0");
}

bool TProgressoRegistrato::Interrotto() const
{
    return interrompibile_ && interrompiAlValore >= 0 && valore_ >= interrompiAlValore;
}

void ElaboraMessaggi()
{
    if (pompa())
        pompa()();
}

void InstallaPompaMessaggi(std::function<void()> f)
{
    pompa() = std::move(f);
}

} // namespace vantor
