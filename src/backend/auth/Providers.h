#pragma once

#include "backend/auth/AuthCore.h"
#include "backend/core/WallClock.h"

#include <QString>

#include <memory>

class Settings;

namespace Backend {

// Where the federated providers are and which client ids their tokens must be for. A provider
// whose fields are empty is not configured, and its credentials answer ProviderNotConfigured.
struct ProviderSettings {
    struct OpenId {
        QString issuer;   // the token's "iss"; its discovery document is <issuer>/.well-known/openid-configuration
        QString clientId; // the token's "aud"
        bool IsSet() const { return !issuer.isEmpty() && !clientId.isEmpty(); }
    };
    OpenId google;
    OpenId apple;
    QString facebookGraph; // the graph's address: GET <graph>/me?fields=id with the access token

    // From the --settings file: "google.issuer", "google.clientId", "apple.issuer",
    // "apple.clientId", "facebook.graphUrl".
    static ProviderSettings From(const Settings& settings);
};

// Checks identity tokens (signature by the issuer's published keys, fetched from its discovery
// document and kept; issuer; audience; expiry on `clock`; nonce) and Facebook access tokens (by
// the graph). It waits on the network, so it runs on the accounts' thread.
std::unique_ptr<ProviderVerifier> MakeProviderVerifier(ProviderSettings settings, WallClock clock);

} // namespace Backend
