#pragma once
#include "Backup.h"

#include <QByteArray>
#include <optional>

// The manifest entry as JSON. Reading refuses (nullopt) anything that is not
// a Haverlet manifest, so a restore can tell a backup from any other ZIP.
QByteArray ManifestBytes(const BackupManifest& manifest);
std::optional<BackupManifest> ParseManifest(const QByteArray& bytes);

// The counts a manifest records, read from a store.
void CountBooks(Store& store, BackupManifest& manifest);
