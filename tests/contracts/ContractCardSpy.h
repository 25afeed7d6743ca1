#pragma once
#include "data/RunState.h"
#include "desk/ScreenRegistry.h"

#include <QString>
#include <QWidget>
#include <vector>

// Stands in for the two cards while a test runs: records which card opened, with the caller word
// and the player on the main slot at that moment; puts back whatever was registered before.
class ContractCardSpy {
public:
    struct Opened {
        QString card, callerTag, playerName, mainSlotNom;
    };

    ContractCardSpy()
    {
        for (const QString& name : {QStringLiteral("frmCarteJoueur"), QStringLiteral("frmCarteGardien")}) {
            m_previous.push_back({name, RegisteredScreenFactory(name)});
            RegisterScreen(name, [this, name] {
                QString nom;
                if (::Run.MainRecordset.HasCurrent())
                    nom = ::Run.MainRecordset["Nom"].toString();
                opened.push_back({name, ::Run.CallerTag, ::Run.PlayerName, nom});
                auto* w = new QWidget;
                w->setObjectName(name);
                return w;
            });
        }
    }
    ~ContractCardSpy()
    {
        for (const auto& [name, factory] : m_previous) {
            UnregisterScreen(name);
            if (factory)
                RegisterScreen(name, factory);
        }
    }
    ContractCardSpy(const ContractCardSpy&) = delete;
    ContractCardSpy& operator=(const ContractCardSpy&) = delete;

    std::vector<Opened> opened;

private:
    std::vector<std::pair<QString, ScreenFactory>> m_previous;
};
